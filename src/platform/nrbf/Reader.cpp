#include "platform/nrbf/Reader.h"

#include <algorithm>

namespace Nrbf {
namespace {

/// Honest data grows a few times over in memory; records stripped of their members would grow far more.
constexpr std::size_t MEMORY_PER_BYTE = 64;
constexpr std::size_t MEMORY_FOR_ANY_GRAPH = std::size_t{64} * 1024;

/// Only a class that owns its own kind can nest deeper than the source code does.
constexpr std::size_t NESTING_MAX = 64;

}  // namespace

Reader::Reader(const ParsedGraph& source)
    : graph(source),
      budget(MEMORY_FOR_ANY_GRAPH + source.ByteCount() * MEMORY_PER_BYTE),
      made(source.Objects().size()) {}

std::optional<Reader::Value> Reader::FindMember(std::string_view name) {
    OpenClass& open = openClasses.back();
    const std::vector<std::string_view>& names = graph.LayoutOf(*open.object).memberNames;
    std::size_t index = open.nextMember;
    if (index >= names.size() || names[index] != name) {
        index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
        if (index == names.size()) {
            return std::nullopt;
        }
    }
    open.nextMember = index + 1;
    return graph.ValueOf(*open.object, index);
}

Reader::Value Reader::Unbox(Value value) const {
    const Object& box = graph.ObjectOf(value);
    Require(box.kind == Kind::Class && box.count == 1 && graph.LayoutOf(box).memberNames[0] == BOXED_MEMBER,
            "a number is missing");
    return graph.ValueOf(box, 0);
}

DateTime Reader::ToDateTime(Value value) const {
    constexpr std::int64_t TICKS_MASK = (std::int64_t{1} << 62) - 1;  // The top two bits name a time zone.
    constexpr std::int64_t TICKS_MAX = 3'155'378'975'999'999'999;     // The last instant of the year 9999.
    const std::int64_t ticks = Exactly<std::int64_t>(value, PrimitiveType::DateTime) & TICKS_MASK;
    Require(ticks <= TICKS_MAX, "a date is out of range");
    return {ticks};
}

std::string_view Reader::ToText(Value value) {
    if (value.kind == Kind::Null) {
        return {};
    }
    const Object& string = graph.ObjectOf(value);
    Require(string.kind == Kind::String, "a text is missing");
    Spend(string.count);  // A text may be referred to many times, and each is a copy.
    return graph.TextOf(string);
}

void Reader::BeginClass(Value value, std::string_view className, const Made& result) {
    const Object& object = graph.ObjectOf(value);
    Require(object.kind == Kind::Class && graph.LayoutOf(object).className == className,
            "an object is of the wrong class");
    Require(openClasses.size() < NESTING_MAX, "objects are nested too deeply");
    TakeOwnership(object, result);
    openClasses.push_back({&object, className});
}

const Reader::Object& Reader::TakeArray(Value value) {
    const Object& array = graph.ObjectOf(value);
    Require(array.kind == Kind::Array || array.kind == Kind::PrimitiveArray, "a list is missing");
    TakeOwnership(array, {.hasOwner = true});
    return array;
}

void Reader::TakeOwnership(const Object& object, const Made& result) {
    Made& entry = made[graph.IndexOf(object)];
    Require(!entry.hasOwner, "an object has two owners");
    entry = result;
}

void Reader::Spend(std::size_t byteCount) {
    Require(byteCount <= budget, "the data asks for too much memory");
    budget -= byteCount;
}

void Reader::CloseLinks() {
    for (const OpenLink& link : links) {
        const Made& target = made[graph.IndexOf(graph.ObjectOf(link.target))];
        Require(target.address != nullptr && target.type == link.type, "a link leads to the wrong kind of object");
        link.assign(link.pointer, target.address);
    }
}

/// Adds the class that was being read to an error. Its name is ours, not a text from the file.
Error Reader::Located(const Error& error) const {
    if (openClasses.empty()) {
        return error;
    }
    return Error(std::string(error.what()) + " in " + std::string(openClasses.back().className));
}

}  // namespace Nrbf
