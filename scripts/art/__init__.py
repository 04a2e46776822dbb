"""Procedural art and sound for Quorbel: pictures, icons and WAV files."""
