/*
 * Fetches the main menu's news line and keeps it in the options, where it lasts between requests.
 * RetrieveInfo first decides whether a request is due, then checks the connection, downloads the
 * XML and hands it to Parse. The options are touched only after a successful reply, so an earlier
 * caption survives a failed attempt.
 */
#include "online/MenuInfo.h"

#include "online/ZubafonUrlManager.h"
#include "platform/DateTime.h"
#include "platform/Network.h"
#include "platform/XmlReader.h"
#include "services/ZubafonOptions.h"

namespace {

constexpr double TIMEOUT_SECONDS = 30;

int MinutesSince2015() {
    return static_cast<int>(DateTime::UtcNow().SecondsSince(*DateTime::From(2015, 1, 1)) / 60);
}

// When a tag occurs more than once, the last one wins.
void ReadInfoText(XmlReader& reader, MenuInfo& info) {
    while (reader.Read("infotext")) {
        if (reader.IsOpeningTag("caption")) {
            info.caption = reader.ReadContent();
        } else if (reader.IsOpeningTag("link")) {
            info.link = reader.ReadContent();
        }
    }
}

}  // namespace

MenuInfo MenuInfo::Parse(std::string_view xml) {
    MenuInfo info;
    for (XmlReader reader(xml); reader.Read();) {
        if (!reader.IsOpeningTag("info")) {
            continue;
        }
        while (reader.Read("info")) {
            if (reader.IsOpeningTag("infotext")) {
                ReadInfoText(reader, info);
            }
        }
    }
    return info;
}

RoutineOf<bool> MenuInfo::RetrieveInfo(bool forced) {
    ZubafonOptions& options = *ZubafonOptions::instance;
    const int now = MinutesSince2015();
    // Both option values count minutes: with a last timestamp of 1000 and an interval of 60, the
    // next request is due from 1060. Widening to 64 bits keeps the subtraction from overflowing on
    // an extreme saved value.
    const bool isDue = forced || std::int64_t{now} - options.retrieveInfoLastTimestamp >= options.retrieveInfoInterval;
    if (!isDue || !co_await ZubafonUrlManager::CheckConnectionToMasterServer()) {
        co_return false;
    }
    const WebRequest request({ZubafonUrlManager::GetCommandUrl("retrieveinfo", true), TIMEOUT_SECONDS});
    co_await request.End();
    if (request.result != WebRequest::Result::Success) {
        co_return false;
    }
    const MenuInfo info = Parse(request.body);
    options.mainMenuInfoTextCaption = info.caption;
    options.mainMenuInfoTextLink = info.link;
    // Stamped on success only, so a failed attempt doesn't delay the next one.
    options.retrieveInfoLastTimestamp = now;
    co_return true;
}
