"""Drawing and sound helpers behind tools/make_assets.py."""
