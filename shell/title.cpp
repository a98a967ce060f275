namespace shell { const char* gameTitle() { return "Escape the Rooms"; } }
