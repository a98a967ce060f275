"""View 4's spots."""
