"""The art modules that the art kit runs (tools/artkit/README.md): one folder per set of art."""
