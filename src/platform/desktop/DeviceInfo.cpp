/*
 * Answers questions about the computer and its user from Qt, the environment and the Linux system
 * files, with a fallback where a source may have no answer. Region and language both come from
 * UserLocale, so they follow the same variable.
 */
#include "platform/DeviceInfo.h"

#include <QFile>
#include <QLocale>
#include <QNetworkInformation>
#include <QSysInfo>
#include <QTimeZone>

namespace {

/// Asks the environment each time, in the order the C library does.
QLocale UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset and passes the choice on. With only
        // LANG=de_AT set, the region is AT and the language German.
        if (!qEnvironmentVariableIsEmpty(variable)) {
            return QLocale(qEnvironmentVariable(variable));
        }
    }
    return QLocale::system();
}

}  // namespace

namespace DeviceInfo {

std::string UniqueIdentifier() {
    const QByteArray id = QSysInfo::machineUniqueId();
    // A system without a machine id is known by its host name, which changes when the computer is
    // renamed.
    return id.isEmpty() ? Name() : id.toStdString();
}

std::string Name() {
    return QSysInfo::machineHostName().toStdString();
}

std::string Model() {
    QFile product("/sys/class/dmi/id/product_name");
    const QByteArray name = product.open(QFile::ReadOnly) ? product.readLine().trimmed() : QByteArray();
    // Where the file cannot be read or its first line is blank, the processor architecture stands
    // in, such as x86_64.
    return name.isEmpty() ? QSysInfo::currentCpuArchitecture().toStdString() : name.toStdString();
}

std::string Type() {
    return "Desktop";
}

std::string OperatingSystem() {
    return QSysInfo::prettyProductName().toStdString();
}

std::string RegionCode() {
    return QLocale::territoryToCode(UserLocale().territory()).toStdString();
}

std::string TimeZone() {
    return QTimeZone::systemTimeZoneId().toStdString();
}

std::string SystemLanguage() {
    const QLocale::Language language = UserLocale().language();
    // The C locale has no human language and would be reported as "C".
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language).toStdString();
}

bool IsInternetReachable() {
    // Loaded once, on the first call; the outcome holds for the whole run.
    static const bool hasBackend =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    // Only a definite disconnection counts as offline. With no backend, or with reachability
    // unknown, the answer is true, so that callers still try.
    return !hasBackend ||
           QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool CanVibrate() {
    return false;
}

}  // namespace DeviceInfo
