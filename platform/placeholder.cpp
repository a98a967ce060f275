namespace platform { int placeholder = 0; }
