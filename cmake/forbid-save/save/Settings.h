#error "A battle reads only its setup: no file under src/battle may include the save record or the settings"
