#pragma once

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

/// Object graphs in the published binary format MS-NRBF, in which careers, the local teams database and
/// the caches are kept. A file is a run of graphs, each written and read by a call of its own.
///
/// A class takes part by listing its fields once, for both directions:
///
///     void Serialize(auto& archive) { archive("numberSeats", numberSeats); }
///
/// A field is a bool, number, enumeration, `std::string`, `DateTime`, another such class, a
/// standard sequence, map, tuple or optional of these, a `std::unique_ptr` (the owner of an object) or a
/// plain pointer (a link to an object that the same graph owns, by `unique_ptr` or by value).
///
/// - Every object of a class lists the same fields. One that a file lacks keeps its default, and one
///   that only the file has is passed over.
/// - Links are filled in once the whole graph is read. `Serialize` must neither follow them nor move,
///   copy or drop what holds them.
/// - Pointers are not polymorphic: the object is of exactly the class the pointer names.
namespace Nrbf {

/// Appends the graph under `root`. Throws `Error`, with `bytes` unchanged, for what could not be
/// read back: a link that leaves the graph, or a value its enumeration does not name.
template <class T>
void Write(std::string& bytes, const T& root) {
    Writer writer;
    writer.WriteRoot(root);
    writer.AppendTo(bytes);
}

/// Reads the graph at the front of `bytes` into `root` and moves `bytes` past it. Any damage throws
/// `Error`, after which `root` is only fit to be destroyed.
template <class T>
void Read(std::string_view& bytes, T& root) {
    const ParsedGraph graph(bytes);
    Reader(graph).ReadRoot(root);
    bytes.remove_prefix(graph.ByteCount());
}

/// The same for a root that nothing in the graph links to, and that may therefore be moved.
template <class T>
T Read(std::string_view& bytes) {
    T root{};
    Read(bytes, root);
    return root;
}

/// Moves `bytes` past a graph of any content.
inline void Skip(std::string_view& bytes) {
    bytes.remove_prefix(ParsedGraph(bytes).ByteCount());
}

}  // namespace Nrbf
