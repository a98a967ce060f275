"""The inspection window and its eight pages."""
