#include "assets/ButtonList.h"

#include "assets/ButtonTable.h"
#include "base/FindRow.h"
#include "platform/Screen.h"

void ButtonList::create(Button& b, double x, double y, int id) const {
    const ButtonEntry* e = findRow(BUTTON_TABLE, &ButtonEntry::id, id);
    if (!e) return;
    b = Button(x, y, e->normal, e->pressed ? e->pressed : e->normal, e->hover ? e->hover : e->normal, id);
    // The invisible button of the title page and the clear scene has no image to take its size from.
    if (id == btn::FULL_SCREEN) {
        b.width = SCREEN_WIDTH;
        b.height = SCREEN_HEIGHT;
    }
}
