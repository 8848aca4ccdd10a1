/*
 * Resets the record only after a copy of the file has been kept aside. Each step returns its
 * reason on failure, so setDefaults is not reached unless the backup succeeded.
 */
#include "save/StartOver.h"

#include "platform/FileRead.h"
#include "platform/KeepAside.h"
#include "save/SaveData.h"
#include "save/SaveFile.h"

std::string startOver(SaveData& save, std::string& keptAs) {
    if (!save.readFailure().empty()) return "the save file cannot be read (" + save.readFailure() + ")";
    if (!save.save()) return "the progress could not be written first";
    // Read after the save above, so the copy includes that write.
    const FileRead old = readPlayerFile(save.getPath(), save_file::MAX_BYTES);
    if (old.outcome != FileRead::Outcome::READ) return "the save file cannot be read back (" + old.why + ")";
    if (std::string failed = keepAside(save.getPath(), old.bytes, keptAs, BACKUP_LABEL); !failed.empty()) return failed;
    save.setDefaults();
    if (!save.save()) return "the new record could not be written";
    return "";
}
