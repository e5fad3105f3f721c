/*
 * Maps the system's error numbers to translated reasons, with several numbers sharing one text
 * where the player would see the same problem. Numbers without a case fall through to
 * REASON_OTHER, which carries the system's wording.
 */
#include "services/util/SystemReasons.h"

#include <cerrno>
#include <cstring>

#include "services/LanguageController.h"

namespace Util {

std::string SystemReason(int code, const std::string& systemText) {
    switch (code) {
        case ENOENT:
            return Translate("REASON_MISSING");
        case EACCES:
        case EPERM:
            return Translate("REASON_DENIED");
        case EROFS:
            return Translate("REASON_READ_ONLY");
        case ENOSPC:
        case EDQUOT:
            return Translate("REASON_NO_SPACE");
        case ENOTDIR:
            return Translate("REASON_NOT_A_FOLDER");
        case EISDIR:
            return Translate("REASON_A_FOLDER");
        case ELOOP:
            return Translate("REASON_LINK");
        case ENAMETOOLONG:
            return Translate("REASON_TOO_LONG");
        case EIO:
            return Translate("REASON_IO");
        case ENOLCK:
            return Translate("REASON_NO_LOCKS");
        case EMFILE:
        case ENFILE:
        case ENOMEM:
            return Translate("REASON_NO_RESOURCES");
        default:
            break;
    }
    // The caller's wording wins; std::strerror fills in only when that is empty and there is an
    // error number. Code 0 means no error, so its text would mislead.
    return Translate("REASON_OTHER", systemText.empty() && code != 0 ? std::strerror(code) : systemText);
}

}  // namespace Util
