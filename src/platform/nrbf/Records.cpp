/*
 * Looks up, for a primitive code, its width in the stream and the system class that boxes it.
 */
#include "platform/nrbf/Records.h"

namespace Nrbf {

// The switch has no default, so a compiler that checks enumerations can point out a newly added
// code that lacks its case here.
PrimitiveInfo InfoOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return {1, "System.Boolean"};
        case PrimitiveType::Byte:
            return {1, "System.Byte"};
        case PrimitiveType::SByte:
            return {1, "System.SByte"};
        case PrimitiveType::Int16:
            return {2, "System.Int16"};
        case PrimitiveType::UInt16:
            return {2, "System.UInt16"};
        case PrimitiveType::Int32:
            return {4, "System.Int32"};
        case PrimitiveType::UInt32:
            return {4, "System.UInt32"};
        case PrimitiveType::Single:
            return {4, "System.Single"};
        case PrimitiveType::Int64:
            return {8, "System.Int64"};
        case PrimitiveType::UInt64:
            return {8, "System.UInt64"};
        case PrimitiveType::Double:
            return {8, "System.Double"};
        case PrimitiveType::TimeSpan:
            return {8, "System.TimeSpan"};
        case PrimitiveType::DateTime:
            return {8, "System.DateTime"};
        case PrimitiveType::None:
            break;
    }
    // Reached by `None` and by numbers cast to the enumeration without being listed in it, such as
    // 3, which a damaged stream may hold.
    throw Error("unknown kind of number");
}

}  // namespace Nrbf
