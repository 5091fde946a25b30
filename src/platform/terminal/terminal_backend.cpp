// The terminal backend lives in this folder.
