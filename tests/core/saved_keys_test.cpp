/*
 * Pins down the names and first values of the saved keys, the arithmetic and label of the gold
 * count, and the tags that count as ground. The key names are compared as literal text, since a
 * renamed key would no longer find values already stored.
 */
#include "core/saved_keys.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/gold.h"
#include "core/tags.h"
#include "platform/prefs_store.h"

namespace sr {
namespace {

TEST(SavedKeys, StarKeysAreYildizAndTheSceneIndexWithoutLeadingZeros) {
    EXPECT_EQ(starKey(1), "yildiz1");
    EXPECT_EQ(starKey(10), "yildiz10");
    EXPECT_EQ(starKey(30), "yildiz30");
}

TEST(SavedKeys, FirstRunDefaults) {
    PrefsStore prefs;
    createMissingDefaults(prefs);
    // Compares the whole store, so an extra default fails the test just as a missing one does.
    EXPECT_EQ(prefs.values(), (std::map<std::string, std::int32_t, std::less<>>{
                                  {"altin", 15}, {"levelsayisi", 1}, {"muzik", 1}, {"sarki", 3}, {"ses", 1}}));
}

TEST(SavedKeys, DefaultsNeverResetWhatIsThere) {
    PrefsStore prefs;
    // A stored 0 is a value, not an absent key, and must survive.
    prefs.set("altin", 0);
    prefs.set("ses", 0);
    prefs.set("levelsayisi", 12);
    createMissingDefaults(prefs);
    EXPECT_EQ(prefs.get("altin"), 0);
    EXPECT_EQ(prefs.get("ses"), 0);
    EXPECT_EQ(prefs.get("levelsayisi"), 12);
    EXPECT_EQ(prefs.get("muzik"), 1);
}

TEST(Gold, SumsSaturateInsteadOfWrapping) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(addGold(15, -15), 0);
    // The exact sum would be 50 above the largest 32-bit value, so it stops at that value.
    EXPECT_EQ(addGold(kMax - 50, 100), kMax);
    EXPECT_EQ(addGold(kMax, kMax), kMax);
    EXPECT_EQ(addGold(kMin, -15), kMin);
    EXPECT_EQ(goldLabel(0), "x0");
    EXPECT_EQ(goldLabel(115), "x115");
}

TEST(Tags, WhatCountsAsGroundForTheHacker) {
    for (auto tag : {tags::yer, tags::tas, tags::kutuk, tags::hareketli_yer, tags::yahareketliyer})
        EXPECT_TRUE(isHackerGround(tag)) << tag;
    // "Yer" differs from the ground tag in its capital letter alone: tags are matched by case.
    for (auto tag : {tags::su, tags::takilma, tags::diken, tags::canavar_kafa, tags::Untagged, std::string_view("Yer")})
        EXPECT_FALSE(isHackerGround(tag)) << tag;
}

}  // namespace
}  // namespace sr
