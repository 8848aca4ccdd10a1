/*
 * Resets the progress in steps, each begun only if the one before succeeded. The current record is
 * saved first so that the bytes copied to the backup include unsaved progress, and the defaults
 * are applied only once that copy is written.
 */
#include "save/StartOver.h"

#include "platform/AtomicFile.h"
#include "platform/FileRead.h"
#include "save/SaveData.h"

std::string backupPath(const std::string& savePath) { return savePath + ".bak"; }

std::string startOver(SaveData& save) {
    if (!save.readFailure().empty()) return "the save file cannot be read (" + save.readFailure() + ")";
    if (!save.save()) return "the progress could not be written first";
    const FileRead old = readFileUpTo(save.getPath(), SaveData::FILE_BYTES);
    if (old.outcome != FileRead::Outcome::READ) return "the save file cannot be read back (" + old.why + ")";
    const std::string failed = writeFileAtomically(backupPath(save.getPath()), old.bytes.data(), old.bytes.size());
    if (!failed.empty()) return failed;
    save.setDefaults();
    if (!save.save()) return "the new record could not be written";
    return "";
}
