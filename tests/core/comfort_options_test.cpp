#include "core/comfort_options.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/prefs_store.h"

namespace sr {
namespace {

// Every option reads its first choice when its key is absent or holds an index it does not
// know (a hand-edited file), and each stored index otherwise; the first choice of each is
// the game as it was before the options.
TEST(ComfortOptions, AStoredIndexPicksItsChoiceAndAnyOtherReadsAsTheDefault) {
    const ComfortOption* options[] = {&comfort::shake, &comfort::buttonSize, &comfort::buttonOpacity,
                                      &comfort::leftHanded, &comfort::fullscreen};
    for (const ComfortOption* option : options) {
        SCOPED_TRACE(std::string(option->key));
        PrefsStore prefs;
        EXPECT_EQ(option->chosenIndex(prefs), 0);
        const int count = static_cast<int>(option->choices.size());
        for (int i = 0; i < count; ++i) {
            prefs.set(option->key, i);
            EXPECT_EQ(option->chosenIndex(prefs), i);
            EXPECT_EQ(option->chosen(prefs), option->choices[static_cast<std::size_t>(i)].value);
        }
        for (int bad : {-1, count, 1000, std::numeric_limits<std::int32_t>::min()}) {
            prefs.set(option->key, bad);
            EXPECT_EQ(option->chosenIndex(prefs), 0) << bad;
        }
    }
    const PrefsStore empty;
    EXPECT_EQ(comfort::shake.chosen(empty), 1);
    EXPECT_EQ(comfort::buttonSize.chosen(empty), 1);
    EXPECT_EQ(comfort::buttonOpacity.chosen(empty), 0.8f);
    EXPECT_FALSE(comfort::leftHanded.on(empty));
    EXPECT_FALSE(comfort::fullscreen.on(empty));
}

}  // namespace
}  // namespace sr
