# What a publisher may change without touching the code. The defaults contact no one.
set(MARBLEGROVE_FLAGS_URL "" CACHE STRING "Address of the remote flags, app_flags.json")
set(MARBLEGROVE_BUTTON_CATALOGUE_URL "" CACHE STRING "Address of the more-apps button's catalogue")
set(MARBLEGROVE_PANEL_CATALOGUE_URL "" CACHE STRING "Address of the more-apps panel's catalogue")
set(MARBLEGROVE_PRIVACY_URL "" CACHE STRING "Address of the privacy page; empty for the bundled one")
set(MARBLEGROVE_ADS_KEY "" CACHE STRING "The app's key at the advertising provider")
option(MARBLEGROVE_ADS "Show an interstitial before some levels" OFF)
option(MARBLEGROVE_CROSS_PROMOTION "Show the banner of the maker's other apps" OFF)
option(MARBLEGROVE_MORE_APPS "Show the more-apps button and its panel" OFF)
option(MARBLEGROVE_DEVELOPMENT "Switch the development tools on" OFF)

# Only src/core/main_config.cpp includes this, so a changed setting recompiles one file.
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in generated/build_settings.h @ONLY)
