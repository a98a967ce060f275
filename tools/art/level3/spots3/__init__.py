"""View 3's spots."""
