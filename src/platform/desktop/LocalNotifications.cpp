/*
 * Shows desktop notifications over the D-Bus session bus, each after its own delay. The message is
 * built at once and sent by a timer, so it needs a running event loop.
 */
#include "platform/LocalNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>

#include "platform/Numbers.h"
#include "platform/desktop/QtText.h"

namespace {

constexpr const char* SERVICE = "org.freedesktop.Notifications";
// Zero asks for a new notification instead of replacing a shown one.
constexpr uint REPLACES_NONE = 0;
// Leaves the time on screen to the notification service.
constexpr int USUAL_TIMEOUT = -1;

}  // namespace

void LocalNotifications::ScheduleLocalNotification(const std::string& channelId, std::string title,
                                                   std::string description, double timeInSeconds) {
    if (!channels.contains(channelId)) {
        return;
    }
    auto notice = QDBusMessage::createMethodCall(SERVICE, "/org/freedesktop/Notifications", SERVICE, "Notify");
    notice << "Zubafon" << REPLACES_NONE << "" << ToQt(title) << ToQt(description) << QStringList() << QVariantMap()
           << USUAL_TIMEOUT;
    if (!timers) {
        timers = std::make_shared<QObject>();
    }
    // A time already past is sent without delay, and 2.5 becomes 2500 ms. Destroying the `timers`
    // object cancels what is still waiting.
    QTimer::singleShot(TruncateToInt(std::max(timeInSeconds, 0.0) * 1000), static_cast<QObject*>(timers.get()),
                       [notice] { QDBusConnection::sessionBus().send(notice); });
}
