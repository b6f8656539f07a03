#pragma once
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

// The intro story, shown once on the first visit of the main menu: three texts over a
// backdrop, appearing one after the other, gone after 6 s or at the skip button. Its
// objects start hidden in the scene; once "ilkmi" is saved the story never runs again.
class anims : public Behaviour {
public:
    Ref<Object> arkaplan;
    Ref<Object> ilkyazi, ikinciyazi, ucuncuyazi;
    Ref<Object> skip;

    anims();
    void setup() override;
    void frame() override;
    // Bound to the skip button.
    void skipfonk();

private:
    bool goruldu() const;
    void bitir();

    float sayac = 0;
};

}  // namespace sr
