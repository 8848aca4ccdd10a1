#pragma once
#include "base/Singleton.h"
#include "assets/Button.h"

// Makes buttons by id from a fixed table of their three images.
class ButtonList : public Singleton<ButtonList> {
    friend class Singleton<ButtonList>;

public:
    // The invisible full-screen button of the title page and the clear scene.
    static constexpr int FULL_SCREEN = 55;

    void create(Button& b, double x, double y, int id) const;

private:
    ButtonList() = default;
};
