#error "Game owns the scenes: no file under src/scenes may include a header of src/app"
