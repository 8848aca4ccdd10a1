#pragma once
#include "base/Singleton.h"
#include "assets/Button.h"

// Makes buttons by id (assets/ButtonIds.h) from a fixed table of their three images.
class ButtonList : public Singleton<ButtonList> {
    friend class Singleton<ButtonList>;

public:
    // An id without a row leaves b as it was.
    void create(Button& b, double x, double y, int id) const;

private:
    ButtonList() = default;
};
