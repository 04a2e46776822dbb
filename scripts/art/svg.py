"""A scalable version of the app icon: the creature's front in a few SVG shapes."""

QUORBEL_SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">
  <defs>
    <radialGradient id="body" cx="0.36" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#7ff2dc"/>
      <stop offset="0.55" stop-color="#34b8a6"/>
      <stop offset="1" stop-color="#17625d"/>
    </radialGradient>
    <radialGradient id="tip" cx="0.35" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#ffc2dc"/>
      <stop offset="1" stop-color="#c84a80"/>
    </radialGradient>
    <linearGradient id="eye" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0.5" stop-color="#fafaff"/>
      <stop offset="1" stop-color="#b8c8dc"/>
    </linearGradient>
  </defs>
  <g stroke="#0a3a40" stroke-linecap="round" fill="none">
    <path d="M12.6 8 Q11.2 5 9.2 2.8" stroke-width="2.1"/>
    <path d="M19.4 8 Q20.8 5 22.8 2.8" stroke-width="2.1"/>
    <path d="M12.6 8 Q11.2 5 9.2 2.8" stroke="#31af9e" stroke-width="0.9"/>
    <path d="M19.4 8 Q20.8 5 22.8 2.8" stroke="#31af9e" stroke-width="0.9"/>
  </g>
  <g stroke="#0a3a40" stroke-width="0.8">
    <circle cx="9.2" cy="2.8" r="1.85" fill="url(#tip)"/>
    <circle cx="22.8" cy="2.8" r="1.85" fill="url(#tip)"/>
    <ellipse cx="10.4" cy="28.7" rx="3.9" ry="2.6" fill="#2a9c8c"/>
    <ellipse cx="21.6" cy="28.7" rx="3.9" ry="2.6" fill="#2a9c8c"/>
    <ellipse cx="16" cy="17.6" rx="12.65" ry="11.65" fill="url(#body)" stroke-width="0.9"/>
  </g>
  <ellipse cx="6.6" cy="21.4" rx="2.1" ry="1.3" fill="#ff6096" fill-opacity="0.7"/>
  <ellipse cx="25.4" cy="21.4" rx="2.1" ry="1.3" fill="#ff6096" fill-opacity="0.7"/>
  <g stroke="#0a3a40" stroke-width="0.7" fill="url(#eye)">
    <ellipse cx="11.2" cy="15" rx="4.45" ry="5.25"/>
    <ellipse cx="20.8" cy="15" rx="4.45" ry="5.25"/>
  </g>
  <g fill="#1a163a">
    <circle cx="11.7" cy="15.9" r="2.6"/>
    <circle cx="20.7" cy="15.9" r="2.6"/>
  </g>
  <g fill="#ffffff">
    <circle cx="10.7" cy="14.8" r="0.95"/>
    <circle cx="19.7" cy="14.8" r="0.95"/>
    <circle cx="12.7" cy="16.9" r="0.42"/>
    <circle cx="21.7" cy="16.9" r="0.42"/>
  </g>
  <path d="M13.9 21.6 A2.7 2.7 0 0 0 18.1 21.6" stroke="#0a3a40" stroke-width="1" fill="none"
        stroke-linecap="round"/>
</svg>
"""
