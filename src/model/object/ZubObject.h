#pragma once

#include <cstdint>
#include <string>

/// The root of everything in a career that has an identity: clubs, players, coaches, competitions, countries,
/// matches. Such objects are owned by the `World`, never move, and are passed around as plain pointers. Records
/// without identity (a statement line, a calendar day, a piece of news) are plain values instead.
class ZubObject {
public:
    static constexpr std::int64_t NO_ID = -1;

    /// The last id handed out in this process. A career saves it and a load puts it back.
    static inline std::int64_t lastUsedID = 0;

    explicit ZubObject(bool generateID = false) : objID(generateID ? ++lastUsedID : NO_ID) {}
    ZubObject(const ZubObject&) = delete;
    ZubObject& operator=(const ZubObject&) = delete;
    virtual ~ZubObject() = default;

    std::int64_t ID() const { return objID; }

    /// Rebuilds what is not saved, once the whole save file has been read.
    virtual void PostLoad() {}
    /// Runs after every calendar day.
    virtual void PostDay() {}
    virtual std::string GetName() const { return "ZubObject"; }
    /// The object's weight in a weighted draw; each class says what its criteria mean.
    virtual int GetSelectionWeight(int /*criteria*/) const { return 1; }
    virtual void LanguageChanged() {}

    void Serialize(auto& archive) { archive("objID", objID); }

private:
    std::int64_t objID;  ///< 1, 2, 3 ... in order of creation, or NO_ID.
};

/// The id under which a link is saved: 0 stands for no object.
inline std::int64_t LinkID(const ZubObject* object) {
    return object != nullptr ? object->ID() : 0;
}
