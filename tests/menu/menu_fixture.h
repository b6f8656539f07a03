#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "content/scenes/main_menu.h"
#include "harness/test_game.h"
#include "menu/anamenuyonetici.h"

namespace sr::test {

// The main menu built as the game builds it; every other scene index builds an empty scene.
class MenuTest : public ::testing::Test {
protected:
    TestGame t{0, [](Scene& s) {
                   if (s.index() == 0) buildMainMenu(s);
               }};

    Object& named(std::string_view name) {
        if (Object* o = test::named(t.scene(), name)) return *o;
        throw std::runtime_error("no object named " + std::string(name));
    }
    template <class T>
    T& on(std::string_view name) {
        if (T* c = named(name).get<T>()) return *c;
        throw std::runtime_error("no such component on " + std::string(name));
    }
    anamenuyonetici& menu() { return on<anamenuyonetici>("anamenuyonetici"); }

    Button& button(std::string_view name) {
        for (auto& o : t.scene().objects())
            if (auto* b = o->get<Button>(); b && b->name == name) return *b;
        throw std::runtime_error("no button named " + std::string(name));
    }
    // A tap as the player makes it: only a button on a shown page can be reached.
    void tap(std::string_view name) {
        Button& b = button(name);
        ASSERT_TRUE(b.object().activeInHierarchy()) << name << " is not on screen";
        b.press();
        b.release();
    }
    bool shown(const Ref<Object>& o) { return o->activeInHierarchy(); }
    bool shown(std::string_view name) { return named(name).activeInHierarchy(); }
};

}  // namespace sr::test
