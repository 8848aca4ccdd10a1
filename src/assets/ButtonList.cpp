#include "assets/ButtonList.h"

#include "assets/ButtonTable.h"

void ButtonList::create(Button& b, double x, double y, int id) const {
    for (const ButtonEntry& e : BUTTON_TABLE) {
        if (e.id != id) continue;
        b = Button(x, y, e.normal, e.pressed ? e.pressed : e.normal, e.hover ? e.hover : e.normal, id);
        if (id == FULL_SCREEN) {
            b.width = 1024;
            b.height = 768;
        }
        return;
    }
}
