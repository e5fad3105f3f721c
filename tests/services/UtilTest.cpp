/*
 * Holds the small helpers to exact results: hashes, ordinals, strict parsing, the stored device
 * id, key derivation and the clearing of old files. Where a result is stored or compared later, a
 * change here would make existing data unreadable.
 */
#include <gtest/gtest.h>

#include "platform/Crypto.h"
#include "services/util/Device.h"
#include "services/util/Texts.h"
#include "support/TestServices.h"

namespace {

TEST(Util, HashesHaveTheirFixedValues) {
    EXPECT_EQ(Util::TextHash(""), 371857150);
    EXPECT_EQ(Util::TextHash("abc"), 1099313834);
    // The check sum is the text hash above modulo the limit: 1099313834 leaves 34 for 100.
    EXPECT_EQ(Util::GetCheckSum("abc", 100), 34);
    EXPECT_EQ(Util::HashToNumbers("abc", 10), "7890000000");
}

TEST(Util, Ordinals) {
    for (const auto& [value, language, text] :
         std::vector<std::tuple<int, const char*, const char*>>{{1, "EN", "1st"},
                                                                {11, "EN", "11th"},
                                                                {22, "en", "22nd"},
                                                                {113, "EN", "113th"},
                                                                {-1, "EN", "-1th"},
                                                                {3, "PT-BR", "3º"},
                                                                {3, "", "3."}}) {
        EXPECT_EQ(Util::OrdinalString(value, language), text);
    }
}

TEST(Util, ReadsNumbersAndAddressesStrictly) {
    EXPECT_EQ(Util::StrToIntDef(" +42 ", -1), 42);
    // One sign and outer spaces are allowed, nothing else. The last text is one more than an int
    // can hold and must give the default instead of wrapping round.
    for (const char* text : {"", "42x", "+-1", "4 2", "2147483648"}) {
        EXPECT_EQ(Util::StrToIntDef(text, 7), 7) << text;
    }
    EXPECT_TRUE(Util::IsValidEmail("ana.r+fc@example.org"));
    for (const char* text :
         {"", "ana", "@example.org", " ana@example.org", "Ana <ana@example.org>", "a@b@c", "a@b..c"}) {
        EXPECT_FALSE(Util::IsValidEmail(text)) << text;
    }
}

TEST(Util, TheDeviceIdIsStoredEncryptedAndSurvivesDamage) {
    TestServices services;
    const std::string id = Util::GetDeviceID();
    const std::string stored = services.preferences.GetString("FOIX5726");
    const std::string& secret = services.settings.Get("deviceIdPassPhrase");
    EXPECT_EQ(id.size(), 10U);
    EXPECT_EQ(Util::DecryptStringAES(stored, secret), id);

    // Whatever is wrong with the stored text, the same id must come back. The last one decrypts
    // properly but has 5 characters instead of 10.
    for (const std::string& damaged : {std::string("%%"), std::string("AA=="), std::string("/////w=="),
                                       stored.substr(0, 40), Util::EncryptStringAES("short", secret)}) {
        services.preferences.SetString("FOIX5726", damaged);
        EXPECT_EQ(Util::GetDeviceID(), id) << damaged;
    }
    // A well-formed id is taken from the preferences even though it differs from the one before,
    // so the stored text is what counts when it is sound.
    services.preferences.SetString("FOIX5726", Util::EncryptStringAES("0123456789", secret));
    EXPECT_EQ(Util::GetDeviceID(), "0123456789");
}

TEST(Util, KeysAreDerivedAsInRfc6070) {
    EXPECT_EQ(Crypto::ToBase64(Crypto::DeriveKey("password", "salt", 2, 20)), "6mjZIitar1wESghofa2O7LcvxMm=");
}

TEST(Util, DeletesOnlyOldFiles) {
    const TemporaryFolder folder;
    Files::WriteSafely(folder.path / "old", "");
    Files::WriteSafely(folder.path / "new", "");
    // Dated from the new file and not from the clock, 25 hours back, which puts it past the limit
    // of 1.
    last_write_time(folder.path / "old", last_write_time(folder.path / "new") - std::chrono::hours(25));
    Util::DeleteOldFiles(folder.path, 1);
    EXPECT_EQ(Files::List(folder.path), std::vector{folder.path / "new"});
}

}  // namespace
