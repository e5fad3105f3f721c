// Whatever the game server answers is either refused or fit to be shown and cached.

#include <cstdlib>

#include "Fuzzer.h"
#include "online/AccountCommands.h"
#include "online/MenuInfo.h"
#include "online/UpdateFile.h"
#include "online/WorldRanking.h"
#include "platform/nrbf/Nrbf.h"

namespace {

// Only a ReplyError counts as a refusal and gives an empty vector; any other exception passes
// through and ends the fuzzing run as a finding.
template <class Reply>
std::vector<Reply> RecordsOrNone(std::string_view body) {
    try {
        return Util::ReadRecords<Reply>(body);
    } catch (const Util::ReplyError&) {
        return {};
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartQt();
    WriteSeed(*argc, *argv, "request-id", "OK\r\ngri;42a\r\n");
    WriteSeed(*argc, *argv, "login", R"({"data":[{"errorCode":0,"errorMsg":"","coachName":"Zé","coachGuid":"g"}]})");
    // The points come as a string and exceed 32 bits (5000000000 against 4294967295), beside a
    // null team name.
    WriteSeed(
        *argc, *argv, "ranking",
        R"({"data":[{"rankingPosition":1,"coachName":"Ana","teamName":null,"points":"5000000000","numFollowers":1200}]})");
    WriteSeed(*argc, *argv, "packages",
              R"({"data":[{"title":"A","dateAvailable":"2026-02-03T10:00:00","starPackage":true},{"title":"b"}]})");
    WriteSeed(*argc, *argv, "news",
              "<?xml version='1.0'?><info><infotext><caption>A &amp; B</caption><link>x</link></infotext></info>");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = AsText(data, size);
    // Neither this call nor MenuInfo::Parse is guarded, so an exception from either, even a
    // ReplyError, stops the run. Their results are dropped.
    Util::EscapeUrl(Util::ReadGUID(body));
    MenuInfo::Parse(body);
    RecordsOrNone<AccountCommands::Reply>(body);

    std::vector<UpdateFile> packages = RecordsOrNone<UpdateFile>(body);
    UpdateFile::Sort(packages, UpdateFile::SortFieldDownloads::Title, UpdateFile::SortOrder::Descending);

    // A refused body leaves the ranking empty, and the empty cache still goes through the write
    // and read below.
    const SavedRanking cache{.ranking = RecordsOrNone<Get_Ranking>(body)};
    std::string stored;
    Nrbf::Write(stored, cache);
    std::string_view bytes = stored;
    // Only the number of records is compared, so a changed field within a record goes unnoticed
    // here.
    if (Nrbf::Read<SavedRanking>(bytes).ranking.size() != cache.ranking.size()) {
        std::abort();
    }
    return 0;
}
