#pragma once
#include "text/Text.h"

// The language of the game for one test, English again after it. The tests run in
// the run folder, where the build compiles the catalogues.
class SpokenLanguage {
public:
    explicit SpokenLanguage(Language language) {
        // Some fixtures change the working folder: the catalogues are found wherever.
        setCatalogueFolder(QUENMIRE_STAGE_DIR "/locale");
        setLanguage(language);
    }
    ~SpokenLanguage() { setLanguage(Language::English); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};
