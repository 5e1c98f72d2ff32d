# The fonts come from the system's packages; none is kept in this repository.
function(find_font variable file)
    find_file(${variable} ${file} REQUIRED NO_CMAKE_FIND_ROOT_PATH
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/bebas-neue opentype/league-spartan opentype/inter truetype/dseg)
    set(font_definitions ${font_definitions} ${variable}="${${variable}}" PARENT_SCOPE)
endfunction()

find_font(BOOTS_FONT_HEADLINE BebasNeue-Bold.otf)
find_font(BOOTS_FONT_BODY LeagueSpartan-Medium.otf)
find_font(BOOTS_FONT_BOLD LeagueSpartan-Bold.otf)
find_font(BOOTS_FONT_DIGITS DSEG7Classic-Bold.ttf)
find_font(BOOTS_FONT_FALLBACK Inter-Medium.otf)
find_font(BOOTS_FONT_FALLBACK_BOLD Inter-Bold.otf)
