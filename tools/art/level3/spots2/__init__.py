"""View 2's spots."""
