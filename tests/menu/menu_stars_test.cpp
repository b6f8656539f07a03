#include "menu_fixture.h"

namespace sr::test {
namespace {

class MenuStars : public MenuTest {
protected:
    // Indices of the filled images of a season's list.
    std::vector<int> filled(const std::vector<Ref<Image>>& images) {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(images.size()); ++i)
            if (images[i]->sprite == menu().yildizGorunum) out.push_back(i);
        return out;
    }
    void toWinter() {
        tap("start");
        tap("spring_next");
        tap("autumn_next");
    }
};

TEST_F(MenuStars, EachSeasonPageHoldsThreeEmptyStarsPerLevel) {
    t.prefs.set("levelsayisi", 31);
    t.step();
    for (auto* list : {&menu().yildizlar, &menu().yildizlar2, &menu().yildizlar3}) {
        ASSERT_EQ(list->size(), 30u);
        EXPECT_TRUE(filled(*list).empty());
    }
}

TEST_F(MenuStars, StoredCountsFillTheFirstImagesOfTheirLevel) {
    t.prefs.set("yildiz1", 3);
    t.prefs.set("yildiz2", 1);
    t.prefs.set("yildiz7", 4);  // out of range: none
    t.prefs.set("yildiz10", 2);
    t.prefs.set("yildiz12", 2);
    t.prefs.set("yildiz13", -1);  // out of range: none
    t.prefs.set("yildiz30", 3);
    t.step();
    toWinter();
    EXPECT_EQ(filled(menu().yildizlar), (std::vector<int>{0, 1, 2, 3, 27, 28}));
    EXPECT_EQ(filled(menu().yildizlar2), (std::vector<int>{3, 4}));
    EXPECT_EQ(filled(menu().yildizlar3), (std::vector<int>{27, 28, 29}));
}

TEST_F(MenuStars, APageIsFilledOnlyWhenEnteredForward) {
    t.step();
    tap("start");
    EXPECT_TRUE(filled(menu().yildizlar2).empty()) << "autumn is filled before it is entered";
    t.prefs.set("yildiz11", 1);
    t.prefs.set("yildiz1", 2);
    tap("spring_next");
    EXPECT_EQ(filled(menu().yildizlar2), (std::vector<int>{0}));
    // Back to spring: it keeps what it showed when first entered.
    tap("autumn_back");
    EXPECT_TRUE(filled(menu().yildizlar).empty());
    // Entering spring forward again fills it anew.
    tap("spring_back");
    tap("start");
    EXPECT_EQ(filled(menu().yildizlar), (std::vector<int>{0, 1}));
    // Filling never empties an image.
    tap("spring_back");
    t.prefs.set("yildiz1", 0);
    tap("start");
    EXPECT_EQ(filled(menu().yildizlar), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace sr::test
