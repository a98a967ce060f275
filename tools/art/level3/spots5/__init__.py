"""View 5's spots."""
