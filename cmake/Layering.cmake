# Keeps the window-free targets honest: their code runs and is tested without a display, so no
# chain of links from them may reach Qt Widgets. Targets are marked where they are defined, and
# the top-level CMakeLists.txt checks every marked target once all targets exist.

# Linking one of these makes a target a window target.
set(ZELLUVO_WINDOW_LIBRARIES Qt6::Widgets)

# Marks targets whose code needs no window.
function(zelluvo_window_free)
    foreach(target IN LISTS ARGN)
        set_property(TARGET ${target} PROPERTY ZELLUVO_WINDOW_FREE ON)
    endforeach()
endfunction()

# Every target defined in `directory` and the folders below it.
function(_zelluvo_targets_below directory out)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        _zelluvo_targets_below(${subdirectory} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether `name` is a window library itself.
function(_zelluvo_is_window name out)
    set(window OFF)
    if(name IN_LIST ZELLUVO_WINDOW_LIBRARIES)
        set(window ON)
    elseif(NOT TARGET ${name} AND name MATCHES "Qt6Widgets")
        # A library file or linker flag instead of the imported target.
        set(window ON)
    endif()
    set(${out} ${window} PARENT_SCOPE)
endfunction()

# What `target` links directly, as target names where they are targets. Private links of static
# libraries come as $<LINK_ONLY:...>; other generator expressions are searched for target names,
# so a conditional link counts as if its condition held. Imported targets that are not visible
# here, so that their links cannot be followed, go to `unseen`.
function(_zelluvo_direct_links target out unseen)
    get_target_property(aliased ${target} ALIASED_TARGET)
    if(aliased)
        set(${out} ${aliased} PARENT_SCOPE)
        set(${unseen} "" PARENT_SCOPE)
        return()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    set(result)
    set(hidden)
    foreach(item IN LISTS links interface_links)
        if(item MATCHES "-NOTFOUND$" OR item MATCHES "^::@")
            # No such property, or the marker of a link made from another folder.
            continue()
        endif()
        if(item MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
            set(item ${CMAKE_MATCH_1})
        endif()
        if(item MATCHES "\\$<")
            string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)*" names "${item}")
            foreach(name IN LISTS names)
                if(TARGET ${name})
                    list(APPEND result ${name})
                endif()
            endforeach()
        elseif(TARGET ${item})
            list(APPEND result ${item})
        else()
            _zelluvo_is_window(${item} window)
            if(window)
                list(APPEND result ${item})
            elseif(item MATCHES "::")
                list(APPEND hidden "${item} (linked by ${target})")
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES result)
    set(${out} ${result} PARENT_SCOPE)
    set(${unseen} ${hidden} PARENT_SCOPE)
endfunction()

# The shortest chain of links from `target` to a window library, joined by " -> "; empty when
# there is none. `unseen` gets the imported targets on the way whose links could not be followed.
function(_zelluvo_window_chain target out unseen)
    set(queue ${target})
    set(seen ${target})
    set(hidden)
    while(queue)
        list(POP_FRONT queue current)
        _zelluvo_is_window(${current} window)
        if(window)
            set(chain ${current})
            string(MAKE_C_IDENTIFIER "${current}" key)
            while(DEFINED _from_${key})
                set(current ${_from_${key}})
                list(PREPEND chain ${current})
                string(MAKE_C_IDENTIFIER "${current}" key)
            endwhile()
            list(JOIN chain " -> " joined)
            set(${out} "${joined}" PARENT_SCOPE)
            set(${unseen} "" PARENT_SCOPE)
            return()
        endif()
        if(NOT TARGET ${current})
            continue()
        endif()
        _zelluvo_direct_links(${current} links hidden_here)
        list(APPEND hidden ${hidden_here})
        foreach(link IN LISTS links)
            if(NOT link IN_LIST seen)
                list(APPEND seen ${link})
                list(APPEND queue ${link})
                string(MAKE_C_IDENTIFIER "${link}" key)
                set(_from_${key} ${current})
            endif()
        endforeach()
    endwhile()
    set(${out} "" PARENT_SCOPE)
    set(${unseen} ${hidden} PARENT_SCOPE)
endfunction()

# Stops configuration when a target marked by zelluvo_window_free() reaches a window library
# through its links, or links an imported target whose links cannot be followed from here.
function(zelluvo_check_window_free)
    _zelluvo_targets_below(${CMAKE_SOURCE_DIR} all_targets)
    set(targets)
    foreach(target IN LISTS all_targets)
        get_target_property(window_free ${target} ZELLUVO_WINDOW_FREE)
        if(window_free)
            list(APPEND targets ${target})
        endif()
    endforeach()

    set(chains)
    set(hidden)
    foreach(target IN LISTS targets)
        _zelluvo_window_chain(${target} chain unseen)
        if(chain)
            string(APPEND chains "\n  ${chain}")
        endif()
        list(APPEND hidden ${unseen})
    endforeach()
    if(chains)
        message(FATAL_ERROR
            "Window-free targets must not link Qt Widgets, but these do:${chains}\n"
            "Link the window target from a window target instead, or move the code that needs "
            "windows into one.")
    endif()
    if(hidden)
        list(REMOVE_DUPLICATES hidden)
        list(JOIN hidden "\n  " names)
        message(FATAL_ERROR
            "The layering check cannot see what these imported targets link:\n  ${names}\n"
            "Find their packages in the top-level CMakeLists.txt (or import them GLOBAL), so that "
            "window-free targets can be checked.")
    endif()
endfunction()
