// Every sentence of the catalogues, in every language, measured with the game's font
// through the SDL backend against the box its screen draws it in: a translation that
// overflows its box, or a new sentence without a box, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/AchievementTable.h"
#include "assets/FontHandler.h"
#include "assets/PadLegend.h"
#include "assets/PictureWords.h"
#include "assets/StagePlateWords.h"
#include "assets/StageTable.h"
#include "assets/TextBoxes.h"
#include "base/AccessOptions.h"
#include "battlescreen/FoeWords.h"
#include "battlescreen/SkillTexts.h"
#include "platform/sdl/SdlPlatform.h"
#include "scenes/CandyRows.h"
#include "scenes/MenuTables.h"
#include "support/GameFaces.h"
#include "support/SpokenLanguage.h"
#include "text/LanguageChoice.h"
#include "text/MoCatalogue.h"
#include "text/TextWrap.h"

namespace {
// Where each sentence is drawn; null for the ones no screen draws in the game's font
// (message boxes and stderr lines, which their own windows wrap). `samples` stand in
// for the %s in turn, split at '|'; every number has `digits` digits (or its width).
struct Placement {
    // The English text is the key twice over: the first test looks it up among the sentences of
    // the template, and the second passes it to tr() for the words of the language being measured.
    // It must therefore match its template entry to the letter, conversions and spaces included; a
    // plural entry is listed by its singular, as in "%d summon".
    const char* english;
    // A null box still counts as a placement, so the first test finds the sentence listed, while
    // the fit test passes over it. The pointer is kept, not a copy, so the box must outlive the
    // list.
    const TextBox* box;
    // Used as typed in every language, never translated. With more %s than samples they start over
    // from the first: "12:34.5" alone fills both times of "fastest win %s (was %s)". The default
    // leaves a %s with no text at all, so a sentence with a %s and a box needs a sample to be
    // measured at its real length.
    const char* samples = "";
    // A least length for numbers, not an exact one: a wider width in the format wins. With 4,
    // "%3d" is measured as 8888; with 2, it is measured as 888.
    int digits = 4;
    // When set, the fit test asks boxFor() for the box instead of using `box` as it stands, and
    // leaves the larger text size out of it. `box` must be given all the same, since a null one
    // skips the sentence before the picture is looked at.
    const PictureWords* picture = nullptr;  // words on a picture, which may take its smaller font
};

// clang-format off
const Placement TYPED[] = {
    // the title page and stage select
    // the title page's keys, as the defaults name them
    {"%s: pause   %s: cards   %s: skills   %s: speed   %s: full screen   %s: options", &textbox::MENU_KEYS,
     "Space|1 2 3 4 5 6|Q W E R T Y|Tab|F11|O"},
    // and a pad's
    {"%s: pause   %s %s: choose a card   %s: summon   %s: skill   %s: speed   %s: options", &textbox::MENU_KEYS,
     "Start|LB|RB|A|X|Y|Back"},
    {"%d summon", &textbox::STAGE_RECORD},
    {"Point at a stage to peek!", &textbox::PREVIEW_PROMPT},
    {"Third star: %s", &textbox::STAGE_GOAL, "at most 20 summons"},
    {"at most %d summon", &textbox::STAGE_GOAL}, {"within %d s", &textbox::STAGE_GOAL},
    {"without a skill", &textbox::STAGE_GOAL},
    {"Chapter %d", &textbox::STAGE_PAGE_NAME, "", 2},
    {"Custom", &textbox::STAGE_PAGE_NAME},
    {"Endless", &textbox::STAGE_PAGE_NAME},
    // the endless page: its plates, its records and what it says under the field
    {"Field: %s", &textbox::STAGE_NAME, "Snowy Meadow"},
    {"Difficulty: %s", &textbox::STAGE_NAME, "LUNATIC"},
    {"Start the endless battle", &textbox::STAGE_NAME},
    {"Furthest waves:", &textbox::CUSTOM_PAGE_NOTE},
    {"%s: wave %d", &textbox::CUSTOM_PAGE_NOTE, "LUNATIC", 3},
    {"%s: none yet", &textbox::CUSTOM_PAGE_NOTE, "LUNATIC"},
    {"The endless battle opens once the last stage of chapter 1 is won, on any difficulty.", &textbox::CUSTOM_PAGE_NOTE},
    {"Waves without end, stronger each time, with a boss every tenth wave. Your friends keep the field between waves: hold out for as long as the hut stands!", &textbox::STAGE_STORY},
    {"To open this chapter, win \"%s\", the last stage of chapter %d, on any difficulty.", &textbox::LOCKED_CHAPTER,
     "Hask's Palace", 1},
    {"Daily", &textbox::STAGE_PAGE_NAME},
    // the Daily page: the tray's lines, the levels, the card
    {"Today, %s (UTC)", &textbox::DAILY_LINE, "2027-12-31"},
    {"Stage %d: %s", &textbox::DAILY_STAGE, "Hask's Palace", 2},
    {"Endless on %s", &textbox::DAILY_STAGE, "Hask's Palace"},
    {"Your best today: wave %d after %s", &textbox::DAILY_CARD, "59:59", 3},
    {"Friends' levels today:", &textbox::DAILY_LINE},
    {"%s Lv %d", &textbox::DAILY_LEVEL_SMALL, "PIMMA|DESSA", 2},  // DAILY_LEVEL when it fits
    {"Not played yet today. Your best result of the day is kept.", &textbox::DAILY_CARD},
    {"Your best today: won in %s, the hut at %d%%", &textbox::DAILY_CARD, "12:59", 3},
    {"Your best today: lost after %s", &textbox::DAILY_CARD, "12:59"},
    {"%d day played in a row", &textbox::DAILY_CARD},
    {"Saved as %s. Anyone can check it with quenmire-sim --verify-replay.", &textbox::DAILY_NOTE,
     "/home/player/Downloads/quenmire-daily-2027-01-03.qmrp"},
    {"Your browser saves it as %s.", &textbox::DAILY_NOTE, "quenmire-daily-2027-01-03.qmrp"},
    {"Play today's battle first: the replay of your best result is what is exported.", &textbox::DAILY_NOTE},
    {"The replay could not be exported: %s", &textbox::DAILY_NOTE,
     "cannot create /home/player/Downloads/quenmire-daily-2027-01-03.qmrp.tmp: No space left on device"},
    {"Stages of your own show here: put their files (a name ending in .stage) in this folder:", &textbox::CUSTOM_PAGE_NOTE},
    // a chapter's ending
    {"The end of chapter %d", &textbox::ENDING_TITLE, "", 2},
    {"Thank you for playing!", &textbox::ENDING_TITLE},
    {"Hask's palace is quiet again and the fuzzballs roll back into the snow. Tavi, Brisa, Oriel, Pimma, Dessa and Kova walk home to the snow hut by the shrine gate.", &textbox::ENDING_CLOSE},
    {"Gloamwick's lantern goes out, the fog lifts, and the mire turns into a meadow in spring. The fuzzballs drift off to sleep, and the friends follow the brook home.", &textbox::ENDING_CLOSE},
    {"Design and stages", &textbox::CREDIT_PART}, {"Battle rules", &textbox::CREDIT_PART},
    {"Pictures", &textbox::CREDIT_PART}, {"Music and sounds", &textbox::CREDIT_PART},
    {"Ten languages", &textbox::CREDIT_PART}, {"Made with", &textbox::CREDIT_PART},
    {"the Quenmire developers", &textbox::CREDIT_WHO}, {"artgen, our own painter on Cairo", &textbox::CREDIT_WHO},
    {"soundgen, our own synthesiser, in Ogg Vorbis", &textbox::CREDIT_WHO},
    {"SDL, Cairo and libvorbis", &textbox::CREDIT_WHO},
    {"Fonts: %s", &textbox::CREDIT_FONTS, "MotoyaLMaru, Comfortaa, NanumSquareRound, WenQuanYi Micro Hei"},
    {"Click, Enter or A: back to the stage select", &textbox::CREDIT_WHO},
    // the candy page
    {"Recruit friends and level them up!", &textbox::CANDY_CAPTION},
    {"Difficulty: %s", &textbox::CURRENT_DIFFICULTY, "LUNATIC"},
    {"Recruit for 10 candy", &textbox::CANDY_ROW_LEVEL},
    {"Opens in chapter two", &textbox::CANDY_ROW_LEVEL},
    {"Win chapter one's last stage first", &textbox::CANDY_ROW_ROLE},
    {"Lv: %2d  next level: %3lld", &textbox::CANDY_ROW_LEVEL},
    {"Skill  %s", &textbox::SKILL_TIP_NAME, "Mirrowen"},
    // the battle
    {"Magic:%3d", &textbox::MAGIC_READOUT},
    {"A horde is coming!", &textbox::WAVE_WARNING},
    {"Wave %d", &textbox::ENDLESS_WAVE, "", 3},
    {"Next:", &textbox::ENDLESS_NEXT},
    {"Paused", &textbox::PAUSE_TITLE},
    {"Back to the stage select?", &textbox::PAUSE_QUESTION},
    {"Start this stage again from the beginning?", &textbox::PAUSE_QUESTION},
    {"The progress of this battle will be lost", &textbox::PAUSE_WARNING},
    {"Press a card to call an ally", &textbox::HINT_WIDE},
    {"Magic fills up by itself", &textbox::HINT_WIDE},
    {"Skills come back in time", &textbox::HINT_NARROW},
    {"Hint %d / 3   (A or B: close)", &textbox::HINT_FOOTER},
    {"Hint %d / 3   (click or any key: close)", &textbox::HINT_FOOTER},
    // the results
    {"You got %d candy! %d + %d → %d candy", &textbox::CLEAR_CANDY},
    {"%d new star! It brings %d more candy", &textbox::CLEAR_STARS},
    {"Lv %d → %d!", &textbox::CLEAR_LEVEL, "", 3},
    {"Lv %d ", &textbox::CLEAR_LEVEL, "", 3},
    {"The fuzzballs scatter!", &textbox::RESULT_CAPTION},
    {"The snow hut melted away...", &textbox::RESULT_CAPTION},
    {"You scraped together %d candy!", &textbox::GAME_OVER_LINE},
    {"%d + %d → %d candy", &textbox::GAME_OVER_LINE},
    {"You held out to wave %d in %d:%02d!", &textbox::GAME_OVER_LINE, "", 3},
    {"A new record at this difficulty!", &textbox::GAME_OVER_LINE},
    {"Your best at this difficulty: wave %d", &textbox::GAME_OVER_LINE, "", 3},
    {"BATTLE  %s", &textbox::RESULT_TITLE, "12:34.5"},
    {"enemies defeated  %d", &textbox::RESULT_LINE},
    {"magic earned  %ld   spent  %ld", &textbox::RESULT_LINE},
    {"hut's lowest health  %d", &textbox::RESULT_LINE},
    {"ally         summons    damage", &textbox::RESULT_LINE},
    {"magic", &textbox::RESULT_GRAPH_MAGIC},
    {"hut health", &textbox::RESULT_GRAPH_HUT},
    {"NEW RECORD: fastest win %s (was %s)", &textbox::RECORD_LINE, "12:34.5"},
    {"NEW RECORD: first win %s", &textbox::RECORD_LINE, "12:34.5"},
    {"NEW RECORD: fewest summons %d (was %d)", &textbox::RECORD_LINE},
    {"Delete this replay?", &textbox::REPLAYS_TITLE},
    {"HP %d → %d", &textbox::SKILL_TIP_TEXT},
    {"attack %.1f → %.1f", &textbox::SKILL_TIP_TEXT},
    {"fires every %d → %d", &textbox::SKILL_TIP_TEXT},
    {"reach %d → %d", &textbox::SKILL_TIP_TEXT},
    {"Next level: %s", &textbox::SKILL_TIP_TEXT, "HP 156 → 159   attack 10.0 → 10.4   reach 370 → 380"},
    {"At Lv %d: %s", &textbox::SKILL_TIP_TEXT, "Mirrowen", 2},
    {"Not enough candy: %lld more needed", &textbox::CANDY_ROW_ROLE, "", 3},
    {"Lv %d! New skill: %s", &textbox::CANDY_ROW_ROLE, "Mirrowen", 2},
    {"New skill: %s", &textbox::CLEAR_NEW_SKILL, "Mirrowen"},
    {"big wave", &textbox::RESULT_GRAPH_KEY},
    {"boss", &textbox::RESULT_GRAPH_KEY},
    {"%d s", &textbox::RESULT_GRAPH_TIME},
    // achievements: the page, a cell's day won, the announcement and the file's notices
    {"ACHIEVEMENTS  %d / %d", &textbox::ACHIEVEMENTS_TITLE, "", 2},
    {"Won on %s", &textbox::ACHIEVEMENT_LINE, "2027-12-31"},
    {"YYYY-MM-DD", &textbox::ACHIEVEMENT_LINE},
    {"Achievement won!", &textbox::ACHIEVEMENT_TOAST_HEAD},
    {"Your achievements in %s could not be read (%s). The file is kept as %s, and achievements are won afresh.", nullptr},
    {"Your achievements in %s could not be read (%s). The file is left as it is, and no achievements are written this session.", nullptr},
    {"Quenmire could not keep your achievements: %s", nullptr},
    // replays
    {"REPLAYS  (%d)", &textbox::REPLAYS_TITLE},
    {"No battle recorded yet.", &textbox::REPLAYS_EMPTY},
    {"STAGE %d  %-8s %-10s %6s   %s", &textbox::REPLAY_ROW, "LUNATIC|unfinished|12:34.5|2026-12-19 15:04", 2},
    {"ENDLESS  %-8s %-10s %6s   %s", &textbox::REPLAY_ROW, "LUNATIC|unfinished|12:34.5|2026-12-19 15:04"},
    {"damaged file  %s", &textbox::REPLAY_ROW, "2026-12-19 15:04"},
    {"KEPT", &textbox::REPLAY_KEPT},
    {"WON", &textbox::REPLAY_ROW}, {"LOST", &textbox::REPLAY_ROW}, {"unfinished", &textbox::REPLAY_ROW},
    {"END", &textbox::PLAYBACK_BAR}, {"PAUSED", &textbox::PLAYBACK_BAR}, {"REPLAY", &textbox::PLAYBACK_BAR},
    {"This replay was recorded by Quenmire %s; this is %s. It may not play as it was recorded.", &textbox::PLAYBACK_NOTE, "0.10.10"},
    {"This replay cannot be played: the file is damaged (%s).", &textbox::PLAYBACK_NOTE, "the body is cut short"},
    {"The replay stopped at %s (update %d): the battle no longer goes as recorded by Quenmire %s. Quenmire %s changed it.", &textbox::PLAYBACK_NOTE, "0.10.10"},
    // the options page
    {"General", &textbox::OPTIONS_TAB}, {"Controls", &textbox::OPTIONS_TAB}, {"Defaults", &textbox::OPTIONS_TAB},
    {"Music", &textbox::OPTIONS_LABEL}, {"Effects", &textbox::OPTIONS_LABEL}, {"Mute", &textbox::OPTIONS_LABEL},
    {"Full screen", &textbox::OPTIONS_LABEL}, {"Window size", &textbox::OPTIONS_LABEL}, {"Language", &textbox::OPTIONS_LABEL},
    {"On", &textbox::OPTIONS_PLATE}, {"Off", &textbox::OPTIONS_PLATE},
    {"Access", &textbox::OPTIONS_TAB},
    {"Fewer flashes", &textbox::OPTIONS_LABEL}, {"Larger text", &textbox::OPTIONS_LABEL},
    {"Clear focus ring", &textbox::OPTIONS_LABEL},
    {"no white flashes, softer sparks, nothing shakes", &textbox::OPTIONS_ACCESS_NOTE},
    {"every sentence in a larger size", &textbox::OPTIONS_ACCESS_NOTE},
    {"a thick black and yellow ring", &textbox::OPTIONS_ACCESS_NOTE},
    {"Start over", &textbox::OPTIONS_DANGER},
    {"erases all progress", &textbox::OPTIONS_BESIDE},
    {"Start over from a new game?", &textbox::OPTIONS_QUESTION}, {"Really erase everything?", &textbox::OPTIONS_QUESTION},
    {"Every level, candy and cleared stage goes.", &textbox::OPTIONS_WARNING},
    {"This cannot be undone here.", &textbox::OPTIONS_WARNING},
    {"The old save stays beside it, named by the date.", &textbox::OPTIONS_WARNING},
    {"Erased; the old save is kept as %s.", &textbox::OPTIONS_NOTE, "savedata.bak-20270103-124312-2"},
    {"Nothing was erased: %s", &textbox::OPTIONS_NOTE, "cannot keep it as savedata.bak-20270103-124312"},
    {"Every key is back to its default.", &textbox::OPTIONS_NOTE},
    {"%s cannot be bound: it answers the menus.", &textbox::OPTIONS_NOTE, "Backspace"},
    {"%s was the key of %s; that now has %s.", &textbox::OPTIONS_NOTE, "Backspace|Full screen|no key"},
    {"Pause", &textbox::OPTIONS_ACTION}, {"Speed", &textbox::OPTIONS_ACTION}, {"Options", &textbox::OPTIONS_ACTION},
    {"Mute", &textbox::OPTIONS_ACTION}, {"Full screen", &textbox::OPTIONS_ACTION},
    {"Card %d", &textbox::OPTIONS_ACTION, "", 2}, {"Skill %d", &textbox::OPTIONS_ACTION, "", 2},
    {"none", &textbox::OPTIONS_KEY}, {"no key", &textbox::OPTIONS_KEY}, {"press a key...", &textbox::OPTIONS_KEY},
    {"Esc: cancel   Backspace: no key", &textbox::OPTIONS_KEYS_HINT},
    {"Click an action, then press its key", &textbox::OPTIONS_KEYS_HINT},
    // message boxes and stderr
    {"Quenmire could not save your progress: %s", nullptr},
    {"The game's data is incomplete: %ld image is missing or unreadable in %s.", nullptr},
    {"The game's data is incomplete: %ld image is missing or unreadable in %s. The game cannot start without it.", nullptr},
    {"the game is already running with the progress in %s; this copy ends", nullptr},
    {"Quenmire is already running with your progress in %s. Only one copy can play at a time, so this one ends.", nullptr},
    {"Quenmire cannot read your progress in %s (%s). ", nullptr},
    {"Your progress in %s did not read whole (%s). The file as it was found is kept as %s, and the game goes on with what could be read. ", nullptr},
    {"Your personal records in %s could not be read (%s). The file is kept as %s, and new records start afresh.", nullptr},
    {"Your personal records in %s could not be read (%s). The file is left as it is, and no records are written this session.", nullptr},
    {"Quenmire could not keep a replay or your records: %s", nullptr},
    {"Your stars in %s could not be read (%s). The file is kept as %s, and new stars start afresh.", nullptr},
    {"Your stars in %s could not be read (%s). The file is left as it is, and no stars are written this session.", nullptr},
    {"Quenmire could not keep your stars: %s", nullptr},
    {"Your endless records in %s could not be read (%s). The file is kept as %s, and new records start afresh.", nullptr},
    {"Your endless records in %s could not be read (%s). The file is left as it is, and no records are written this session.", nullptr},
    {"Quenmire could not keep your endless records: %s", nullptr},
    {"Your daily battles in %s could not be read (%s). The file is kept as %s, and your days in a row start afresh.", nullptr},
    {"Your daily battles in %s could not be read (%s). The file is left as it is, and no daily results are written this session.", nullptr},
    {"Quenmire could not keep your daily battle's result: %s", nullptr},
    {"Quenmire could not keep your daily battle's replay: %s", nullptr},
    {"This battle's replay cannot be kept: %s", nullptr},
    {"Quenmire cannot read its settings in %s (%s). ", nullptr},
    {"The game plays on, but leaves both files as they are and saves nothing to them.", nullptr},
    {"The game plays on, but leaves the file as it is and saves nothing to it.", nullptr},
    {"cannot load the game's font r/azuki.ttf", nullptr},
    {"cannot read the font %s; looking for %s on the system", nullptr},
    {"The game's font cannot be loaded", nullptr},
    {"image %s: %s", nullptr},
    {"image %s: does not decode", nullptr},
    {"%s; this copy ends, so that two copies never play on the progress in %s", nullptr},
    {"Quenmire cannot make sure it is the only copy playing with your progress in %s (%s), so it ends without touching anything.", nullptr},
    {"cannot read the settings in %s (%s); playing with the defaults, and the file is left as it is", nullptr},
    {"no sound (%s); playing on silently", nullptr},
};
// clang-format on

// Every placement: those typed above, and the game's own tables of sentences in
// the boxes they are drawn in.
std::vector<Placement> places() {
    // The list may hold a sentence more than once, with the same box or another. Each entry is
    // measured on its own, so a text that fits its widest box can still fail in a narrower one.
    std::vector<Placement> out(std::begin(TYPED), std::end(TYPED));
    for (const Stage& stage : STAGES) {
        // A stage gives two kinds of entry: the story is text in a plain box, which follows the
        // text size, while the name is words on a picture, which do not.
        out.push_back({stage.story, &textbox::STAGE_STORY});
        // The members are filled by position, so the default "" and 4 are spelled out just to
        // reach `picture` behind them. The box is the one inside the same PictureWords, which
        // keeps the two in step.
        out.push_back({stage.name, &STAGE_NAME_WORDS.box, "", 4, &STAGE_NAME_WORDS});
    }
    // the stage buttons' numbers, as many digits as the table's count has
    out.push_back({STAGE_HEADING_WORDS.words, &STAGE_HEADING_WORDS.box, "",
                   static_cast<int>(std::to_string(STAGE_COUNT).size()), &STAGE_HEADING_WORDS});
    for (const ClearedMark& mark : CLEARED_MARKS)
        out.push_back({mark.mark, &CLEAR_MARK_WORDS.box, "", 4, &CLEAR_MARK_WORDS});
    // The loop must take each row by reference: the entry keeps the addresses of the row and of
    // its box, and with a copy both would point at a loop variable that is gone by the time the
    // tests read them.
    for (const PictureWords& words : PICTURE_WORDS) out.push_back({words.words, &words.box, "", 4, &words});
    for (const DifficultyRow& row : DIFFICULTY_ROWS) out.push_back({row.hint, &textbox::DIFFICULTY_HINT});
    // the band naming a foe: its name over its line
    for (const FoeWords& foe : FOE_WORDS) {
        out.push_back({foe.name, &textbox::FOE_NAME});
        out.push_back({foe.line, &textbox::FOE_LINE});
        // A foe need not use all its phase slots; an unused one is null and is left out here. The
        // first test makes a std::string of each entry's English, which a null pointer must never
        // reach.
        for (const char* phase : foe.phases)
            if (phase) out.push_back({phase, &textbox::FOE_LINE});
    }
    // An achievement's name on its cell and on the announcement's plate; what to do under it.
    for (const Achievement& row : ACHIEVEMENTS) {
        // The name goes in twice because the two boxes are checked apart: fitting on the cell says
        // nothing about fitting on the announcement.
        out.push_back({row.name, &textbox::ACHIEVEMENT_NAME});
        out.push_back({row.name, &textbox::ACHIEVEMENT_TOAST_NAME});
        out.push_back({row.howTo, &textbox::ACHIEVEMENT_LINE});
    }
    // A language's English name is never drawn: its plate shows the name its own
    // catalogue gives, which the language plates' check below measures.
    for (const LanguageRow& row : LANGUAGES) out.push_back({row.english, nullptr});
    // The label is entered for two boxes of different kinds: the candy row's grows with the text
    // size, while the card's is words on a picture and is measured at its one size.
    for (const Ally& ally : ALLIES) {
        out.push_back({ally.role, &textbox::CANDY_ROW_ROLE});
        out.push_back({ally.label, &textbox::CANDY_ROW_LEVEL});                        // its name, above its level line
        out.push_back({ally.label, &CARD_LABEL_WORDS.box, "", 4, &CARD_LABEL_WORDS});  // on its summon card
    }
    // A skill's name in the cut-in (the widest place it goes); its text in the candy
    // page's tip and in the cut-in, in a larger font: both must hold it.
    for (const SkillText& skill : SKILL_TEXTS)
        for (int version = 0; version < 2; ++version) {
            // Both versions of a skill are entered, each with three boxes: one for the name and
            // two for the description. A new wording of a description has to pass the tip and the
            // cut-in alike, at both text sizes.
            out.push_back({skill.name[version], &textbox::CUT_IN_NAME});
            out.push_back({skill.description[version], &textbox::SKILL_TIP_TEXT});
            out.push_back({skill.description[version], &textbox::CUT_IN_TEXT});
        }
    // The legend's words run to the next column's glyph, in the last column to its edge.
    int lastColumn = 0;
    // The last column is the one with the largest x, so it has to be known before the first row is
    // placed. Working it out from the table lets rows stand in any order and columns move without
    // a change here; rows that share that x all get the wider reach of PAD_LEGEND_LAST or whatever
    // that box allows.
    for (const PadLegendRow& row : PAD_LEGEND) lastColumn = std::max(lastColumn, row.x);
    for (const PadLegendRow& row : PAD_LEGEND)
        out.push_back({row.words, row.x == lastColumn ? &textbox::PAD_LEGEND_LAST : &textbox::PAD_LEGEND_WORDS});
    return out;
}

// The widest a sentence gets: every number at its digits (or its width), each %s its sample.
std::string filled(const std::string& format, const Placement& place) {
    // Begins with one empty sample, so that back() is valid from the first character and the
    // remainder taken below never divides by zero, even when `samples` is "". "PIMMA|DESSA" ends
    // as two samples; a '|' at the very end would add an empty one.
    std::vector<std::string> samples(1);
    for (const char* c = place.samples; *c; ++c) {
        if (*c == '|')
            samples.emplace_back();
        else
            samples.back() += *c;
    }
    // Counted apart from `next`, because a number uses up a conversion but no sample. In "STAGE %d
    // %-8s %-10s %6s   %s" the %d takes the first conversion, and the first sample, LUNATIC, still
    // goes to the %-8s.
    std::size_t nextSample = 0;
    std::string out;
    // Read from the format passed in, which in the fit test is the translation and not the
    // English. The loop walks the list and the text side by side and `next` never goes back, so
    // the conversions must be listed in the order they stand in the text.
    const std::vector<std::string> conversions = printfConversions(format);
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || next >= conversions.size()) {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            // Steps over the second sign of the pair; otherwise the next turn would take it for
            // the start of a conversion. `next` stays where it is, as no value is printed here.
            ++i;
            continue;
        }
        // The search starts at this % and not at the beginning of the text, so an equal conversion
        // or a plain letter earlier in the sentence is not found again.
        std::size_t end = format.find(conversions[next], i);
        // With no such conversion in the rest of the text, the % is kept as an ordinary character
        // and the walk goes on without using up a conversion or a sample.
        if (end == std::string::npos) {
            out += format[i];
            continue;
        }
        // What stands between the % and the conversion: flags, width and precision. With the
        // conversion "s", "%-8s" leaves "-8" here, and a plain "%s" leaves nothing.
        const std::string flags = format.substr(i + 1, end - i - 1);
        // The flag characters are skipped first, so that atoi() reads "-8" as 8 and not as a
        // negative width, and "02" as 2. When nothing but flags is left, or nothing at all, the
        // pointer lands on the closing zero of the string and the width is 0; a bare precision
        // such as ".1" gives 0 too.
        const int width = std::atoi(flags.c_str() + (flags.find_first_not_of("-+ #0") == std::string::npos
                                                         ? flags.size()
                                                         : flags.find_first_not_of("-+ #0")));
        const bool text = conversions[next].back() == 's';
        // What does not end in 's' is taken for a number and becomes a run of eights, with no sign
        // or decimal point: at 4 digits "%.1f" is measured as 8888. The remainder brings the
        // samples round again once they are used up.
        std::string value = text ? samples[nextSample++ % samples.size()]
                                 : std::string(static_cast<std::size_t>(std::max(width, place.digits)), '8');
        // Only a sample can be short here, as a number already has at least `width` digits. The
        // spaces go behind the text whether or not the format has a '-', which leaves the count
        // the same: LUNATIC in "%-8s" gets one space, while 12:34.5 in "%6s" is already longer and
        // is never cut.
        if (static_cast<int>(value.size()) < width) value.append(static_cast<std::size_t>(width) - value.size(), ' ');
        out += value;
        // Stops on the last character of the conversion, since the loop's own ++i then moves on to
        // the first character behind it.
        i = end + conversions[next].size() - 1;
        ++next;
    }
    return out;
}

// The English of every entry of the committed template (the singular of a plural one).
std::vector<std::string> templateSentences() {
    // The path is joined when compiling, so QUENMIRE_SOURCE_DIR must be a string literal. If the
    // file does not open, the list comes back empty, and the first test then fails for each
    // placement instead of passing with nothing to compare.
    std::ifstream pot(QUENMIRE_SOURCE_DIR "/po/quenmire.pot");
    std::vector<std::string> out;
    std::string line;
    while (std::getline(pot, line)) {
        // rfind() with position 0 asks whether the line starts with the prefix. A msgid_plural
        // line does not, because an underscore follows "msgid", so plural forms stay out. The
        // empty msgid, which is the header's, is passed over. A sentence has to stand whole on its
        // msgid line, as continuation lines are not read.
        if (line.rfind("msgid \"", 0) != 0 || line == "msgid \"\"") continue;
        std::string s;
        // The prefix, opening quote included, is 7 characters long, so the text starts at 7; the
        // bound leaves out the last character of the line, the closing quote.
        for (std::size_t i = 7; i + 1 < line.size(); ++i) {
            // Undoes the escapes of the file so that the text equals the C++ literal it is
            // compared with: \" becomes a plain quote, as around the stage name in "To open this
            // chapter, win ...". \n and \t become their control characters, and for others the
            // character behind the backslash is taken as it is. The bound keeps the closing quote
            // from being read as an escaped one.
            if (line[i] == '\\' && i + 2 < line.size()) {
                const char e = line[++i];
                s += e == 'n' ? '\n' : e == 't' ? '\t' : e;
            } else {
                s += line[i];
            }
        }
        out.push_back(s);
    }
    return out;
}

// The larger text size for one scope, the normal one again after it.
struct LargeText {
    // The option is shared by the whole program and is read again at each measurement, so the
    // object has to exist before the first sentence is measured. Passing false sets the normal
    // size outright and does not keep what was there.
    explicit LargeText(bool large) : on(large) { accessOptions().largeText = large; }
    // Runs also when an ASSERT leaves the test early, so the tests that follow do not start in the
    // larger size. It sets the normal size and not the one found at the start, so scopes of this
    // type should not be nested.
    ~LargeText() { accessOptions().largeText = false; }
    bool on;
};

// Measures and reports but asserts nothing: the faults come back as text, and the caller adds the
// language, the text size and the sentence to each.
class TextFitTest : public GameFacesTest {
protected:
    // Each line of the sentence as the box wraps it, too wide or past the box's last.
    // A sentence is measured in the font its box draws it in at the text size now,
    // against the box's lines at that size; the words on a picture keep their size.
    std::vector<std::string> overflows(const std::string& text, const TextBox& box, bool grows = true) {
        // fontOf() goes by the text size in force now, so the result depends on a LargeText being
        // alive around the call. With `grows` false the box's own font is taken whatever that size
        // is.
        const int font = grows ? fontOf(box) : FontHandler::getInstance().getNormal(box.font);
        // Must follow the same choice as the font: larger letters counted against the lines of the
        // normal size would report faults that the grown box has room for. The width is the same
        // in both cases.
        const int room = grows ? shapeOf(box).lines : box.lines;
        // One measure serves both the wrapping and the check after it, so the two cannot disagree
        // about how wide a line is.
        auto width = [&](const std::string& s) { return sdl->textWidth(font, s); };
        const std::vector<std::string> lines = wrapText(text, box.width, width);
        std::vector<std::string> faults;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A line past the end is reported for that alone, and its width is not looked at. With
            // room for 2 lines, a text that wraps to 4 gives two such faults, for the third and
            // the fourth, and each carries its words to show how much has to go.
            if (static_cast<int>(i) >= room)
                faults.push_back("line past the box: " + lines[i]);
            else if (width(lines[i]) > box.width)
                faults.push_back(std::to_string(width(lines[i])) + " px > " + std::to_string(box.width) + ": " +
                                 lines[i]);
        }
        // Empty when the text fits.
        return faults;
    }
};
}  // namespace

TEST_F(TextFitTest, EverySentenceOfTheTemplateHasItsBox) {
    // Sets of std::string, so that sentences are compared by their text; the entries hold char
    // pointers, which would compare by address. Sentences placed in several boxes fall together
    // here.
    std::set<std::string> placed;
    const std::vector<Placement> all = places();
    for (const Placement& p : all) placed.insert(p.english);
    std::set<std::string> extracted;
    for (const std::string& s : templateSentences()) {
        extracted.insert(s);
        // EXPECT and not ASSERT, so that one run names all the sentences that still need a box.
        EXPECT_TRUE(placed.count(s)) << "no box for: " << s;
    }
    // The other direction: a placement whose English was reworded or dropped from the template
    // would otherwise stay in the list unnoticed, and an empty template would pass the loop above.
    for (const Placement& p : all) EXPECT_TRUE(extracted.count(p.english)) << "no such sentence: " << p.english;
}

// At both text sizes: larger text may take a box's grown lines, never more.
TEST_F(TextFitTest, EverySentenceFitsItsBoxInEveryLanguage) {
    // One counter covers both sizes: the first LANGUAGE_COUNT turns use the normal text and the
    // rest the larger. With ten languages, turn 13 is language 3 in larger text.
    for (int size = 0; size < 2 * LANGUAGE_COUNT; ++size) {
        const int l = size % LANGUAGE_COUNT;
        // Needs its name: an unnamed temporary would be destroyed at the end of this line, and the
        // whole turn would be measured at the normal size. The same holds for `spoken` below.
        const LargeText large(size >= LANGUAGE_COUNT);
        const std::string at = large.on ? " (larger text)" : "";
        const Language language = static_cast<Language>(l);
        const SpokenLanguage spoken(language);
        // Without this check, catalogues that fail to load could go unnoticed: if tr() then gave
        // back the English, each turn would measure English and might well pass. One known
        // translation is enough to tell, and ASSERT ends the test, as further measurements would
        // mean nothing.
        if (language == languageCoded("ja")) {
            ASSERT_STREQ(tr("Paused"), "ポーズ中") << "the catalogue is not read";
        }
        // The names of all the languages are measured again in each turn. The place of a row in
        // LANGUAGES serves as its Language value, so the table must keep the order of the enum,
        // and the loop must take the row by reference for the subtraction to work.
        for (const LanguageRow& row : LANGUAGES)
            for (const std::string& fault :
                 overflows(nameOfLanguage(static_cast<Language>(&row - LANGUAGES)), textbox::OPTIONS_LANGUAGE))
                ADD_FAILURE() << codeOfLanguage(language) << at << ": the name of " << row.english << "\n  " << fault;
        for (const Placement& p : places()) {
            if (!p.box) continue;
            // Held by value, since it is either the result of boxFor() or a copy of the listed
            // box. It is chosen afresh for each translation, because the words decide which box a
            // picture gives them.
            const TextBox box = p.picture ? boxFor(*p.picture, tr(p.english)) : *p.box;
            // The order matters: the sentence is translated first and filled afterwards, because
            // tr() knows the text with its conversions and not the one with samples in it. Words
            // on a picture pass false for `grows`, so both turns of a language measure them in the
            // same font.
            for (const std::string& fault : overflows(filled(tr(p.english), p), box, !p.picture))
                ADD_FAILURE() << codeOfLanguage(language) << at << ": " << p.english << "\n  " << fault;
        }
    }
}
