/*
 * Chooses the PNG or JPEG decoder by a file's first bytes and keeps what the decoders share.
 * Tickets make decodes on all threads wait for room in one budget of bytes, and the shrinker
 * averages source rows into a small image as they come. Whether a file decoded is remembered by
 * its hash, so that it can be asked later without decoding. The budget and the answers each have
 * their own lock.
 */
#include "platform/desktop/PictureDecoder.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <unordered_map>

#include "platform/Picture.h"
#include "platform/desktop/PictureDecoderParts.h"

namespace PictureDecoder {

namespace {

/// How long a waiting decode sleeps before it looks whether it was called off.
constexpr auto STOP_CHECK = std::chrono::milliseconds(20);

// `lock` guards the other fields. `held` is the sum of the tickets now out, and `most` its peak
// since the budget was last set.
struct InFlight {
    std::mutex lock;
    std::condition_variable freed;
    std::int64_t budget = BYTES_IN_FLIGHT;
    std::int64_t held = 0;
    std::int64_t most = 0;
};

// The crest and reading threads may still decode while the program's statics go at its end, so these never go.
InFlight& Flight() {
    static InFlight& flight = *new InFlight;
    return flight;
}

// One count for each thread, so it needs no lock and tells nothing of other threads.
thread_local int decodesHere = 0;

std::atomic<std::int64_t> mostWork = MOST_WORK;

/// What decodes found, by the file's size and hash. A collision could only show a damaged logo as blank.
struct Answers {
    std::mutex lock;
    std::unordered_map<std::uint64_t, bool> byFile;
};

Answers& Remembered() {
    static Answers& answers = *new Answers;
    return answers;
}

// Good only within one run, as std::hash may give other values in the next.
std::uint64_t KeyOf(std::string_view encoded) {
    return std::hash<std::string_view>()(encoded) ^ encoded.size() * 0x9E3779B97F4A7C15ULL;
}

Decoded Remember(std::string_view encoded, Decoded decoded) {
    // A decode that was called off says nothing about the file, so it must not be remembered as a
    // failure. This relies on the decoders using exactly this word.
    if (decoded.refusal != "stopped") {
        const std::scoped_lock lock(Remembered().lock);
        Remembered().byFile.insert_or_assign(KeyOf(encoded), !decoded.image.isNull());
    }
    return decoded;
}

}  // namespace

// Waits until its bytes fit: with 100 of 160 MiB held, a ticket for 70 waits until at most 90 are.
// `bytes` must not exceed the budget, or only `stop` ends the wait. After a stop `held` is not
// set, and the caller has no right to the memory.
Ticket::Ticket(std::int64_t bytes, const std::atomic<bool>* stop) : bytes(bytes) {
    InFlight& flight = Flight();
    std::unique_lock lock(flight.lock);
    const auto fits = [&] { return flight.held + bytes <= flight.budget; };
    while (!fits()) {
        if (stop && stop->load()) {
            return;
        }
        // Setting `stop` wakes nobody, so the wait also ends by itself now and then to look at it.
        flight.freed.wait_for(lock, STOP_CHECK);
    }
    flight.held += bytes;
    flight.most = std::max(flight.most, flight.held);
    held = true;
}

Ticket::~Ticket() {
    if (!held) {
        return;
    }
    InFlight& flight = Flight();
    {
        const std::scoped_lock lock(flight.lock);
        flight.held -= bytes;
    }
    // Wakes every waiting ticket, since they ask for different amounts and a smaller one may fit
    // where another does not.
    flight.freed.notify_all();
}

std::int64_t Budget() {
    const std::scoped_lock lock(Flight().lock);
    return Flight().budget;
}

std::int64_t MostBytesInFlight() {
    const std::scoped_lock lock(Flight().lock);
    return Flight().most;
}

void SetBudget(std::int64_t bytes) {
    const std::scoped_lock lock(Flight().lock);
    Flight().budget = bytes;
    Flight().most = 0;
}

void SetMostWork(std::int64_t steps) {
    mostWork = steps;
}

std::int64_t MostWork() {
    return mostWork;
}

int DecodesOnThisThread() {
    return decodesHere;
}

QSize TargetSize(QSize source, int maxSide) {
    const auto [width, height] = Pictures::DecodedSize(source.width(), source.height(), maxSide);
    return {width, height};
}

std::optional<Header> ReadHeader(std::string_view encoded, int maxSide) {
    if (encoded.starts_with("\x89PNG\r\n\x1A\n")) {
        return ReadPngHeader(encoded, maxSide);
    }
    if (encoded.starts_with("\xFF\xD8")) {
        return ReadJpegHeader(encoded, maxSide);
    }
    return std::nullopt;
}

// Counts the call before looking at the file. A file of neither kind is not remembered, so Known
// still gives nothing for it.
Decoded Decode(std::string_view encoded, int maxSide, const std::atomic<bool>* stop) {
    ++decodesHere;
    if (encoded.starts_with("\x89PNG\r\n\x1A\n")) {
        return Remember(encoded, DecodePng(encoded, maxSide, stop));
    }
    if (encoded.starts_with("\xFF\xD8")) {
        return Remember(encoded, DecodeJpeg(encoded, maxSide, stop));
    }
    return {.refusal = "neither a PNG nor a JPEG file"};
}

std::optional<bool> Known(std::string_view encoded) {
    const std::scoped_lock lock(Remembered().lock);
    const auto answer = Remembered().byFile.find(KeyOf(encoded));
    return answer == Remembered().byFile.end() ? std::nullopt : std::optional(answer->second);
}

// Needs 0 < target <= source. For 5 pixels onto 2, pixel 2 covers 4 to 6 and is cut at 5: weight
// 0.2 goes to target 0 and rest 0.2 to target 1. Target 0 gets 0.4 + 0.4 + 0.2 = 1, and so does
// each target pixel, which is why Result divides by no area.
std::vector<Shrinker::Share> Shrinker::Shares(int source, int target) {
    // A source pixel covers [i·target, (i+1)·target) in units of 1/source of a target pixel, so at most two of them.
    std::vector<Share> shares(source);
    const std::int64_t t = target;
    const auto s = static_cast<double>(source);
    for (std::int64_t i = 0; i < source; ++i) {
        const std::int64_t begin = i * t;
        const std::int64_t end = begin + t;
        const std::int64_t first = begin / source;
        const std::int64_t boundary = (first + 1) * source;
        shares[i].first = static_cast<int>(first);
        shares[i].weight = static_cast<double>(std::min(end, boundary) - begin) / s;
        shares[i].rest = end > boundary ? static_cast<double>(end - boundary) / s : 0;
    }
    return shares;
}

Shrinker::Shrinker(QSize source, QSize target)
    : target(target),
      columns(Shares(source.width(), target.width())),
      rows(Shares(source.height(), target.height())),
      sums(static_cast<std::size_t>(target.width()) * target.height() * 4) {}

// Counts the shares of columns and rows, four doubles for each target pixel, and the four bytes of
// each pixel in Result's image. It has to follow the fields when they change, or the budget is
// reckoned wrongly.
std::int64_t Shrinker::BytesFor(QSize source, QSize target) {
    const std::int64_t pixels = std::int64_t{target.width()} * target.height();
    return (std::int64_t{source.width()} + source.height()) * std::int64_t{sizeof(Share)} +
           pixels * 4 * std::int64_t{sizeof(double)} + pixels * 4;
}

// Takes `count` pixels of source row `y`, at columns `first`, `first + step` and so on: 4, 8 and 2
// mean columns 4 and 12. Rows and parts of rows may come in any order, as they are only summed,
// but each source pixel must come exactly once for the weights to reach 1.
void Shrinker::Add(int y, const std::uint8_t* rgba, int first, int step, int count) {
    const Share& row = rows[y];
    const int width = target.width();
    // The second test keeps the sums from being written past the last row; `twoColumns` does the
    // same for the last column.
    const bool twoRows = row.rest > 0 && row.first + 1 < target.height();
    double* top = &sums[static_cast<std::size_t>(row.first) * width * 4];
    double* bottom = twoRows ? top + static_cast<std::size_t>(width) * 4 : nullptr;
    for (int i = 0; i < count; ++i, rgba += 4) {
        const Share& column = columns[first + i * step];
        const double alpha = rgba[3];
        // Colours are weighted by opacity, so that the unseen colour of a transparent pixel does
        // not tint its neighbours.
        const double pixel[4] = {rgba[0] * alpha, rgba[1] * alpha, rgba[2] * alpha, alpha};
        const bool twoColumns = column.rest > 0 && column.first + 1 < width;
        const auto add = [&](double* into, double weight) {
            double* left = into + static_cast<std::size_t>(column.first) * 4;
            for (int c = 0; c < 4; ++c) {
                left[c] += pixel[c] * weight * column.weight;
            }
            if (twoColumns) {
                for (int c = 0; c < 4; ++c) {
                    left[4 + c] += pixel[c] * weight * column.rest;
                }
            }
        };
        add(top, row.weight);
        if (bottom) {
            add(bottom, row.rest);
        }
    }
}

// Undoes the weighting by opacity. Half opaque red and half transparent white give a red sum of
// 255 · 127.5 and an alpha of 127.5: red comes out as 255 and alpha, rounded, as 128.
QImage Shrinker::Result() const {
    QImage image(target, QImage::Format_RGBA8888);
    const auto byte = [](double value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)); };
    for (int y = 0; y < target.height(); ++y) {
        std::uint8_t* line = image.scanLine(y);
        const double* sum = &sums[static_cast<std::size_t>(y) * target.width() * 4];
        for (int x = 0; x < target.width(); ++x, sum += 4, line += 4) {
            const double alpha = sum[3];
            for (int c = 0; c < 3; ++c) {
                // A wholly transparent pixel has no colour to recover, and dividing by its alpha
                // would be dividing by zero.
                line[c] = alpha > 0 ? byte(sum[c] / alpha) : 0;
            }
            line[3] = byte(alpha);
        }
    }
    return image;
}

}  // namespace PictureDecoder
