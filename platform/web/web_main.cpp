// The page starts the game itself (web_start) once its files are in place.
int main() { return 0; }
