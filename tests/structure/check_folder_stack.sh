#!/usr/bin/env bash
# The folders of src form a one-way stack: each includes only the folders its
# row below names, and nothing outside src/platform includes X11 or xcb
# headers, directly or through a header of src/platform, or links their
# libraries; nor does src/platform/system, which storage stands on. Only
# src/platform asks which system it runs on: no other file tests a macro of
# the operating system (Q_OS_*, _WIN32, __linux__, ...), since the build
# picks each system's files there. Prints each include, link and test that
# breaks the stack, then each folder's includes of the others.
# Usage: check_folder_stack.sh SRC_FOLDER TARGETS_FILE
# TARGETS_FILE describes the build's targets of SRC_FOLDER, one line each of
# "target<TAB>source<TAB>path" and "target<TAB>links<TAB>item" (written by
# CMakeLists.txt beside this script).
set -euo pipefail
src=$(cd "$1" && pwd)
targets_file=$2

# Each folder and the folders below it that it may include. At the bottom,
# platform/system, the part of the platform that asks the system about files
# and folders, includes nothing of ours; storage stands on it alone, and the
# rest of the platform on it; layout includes nothing of ours. The subsystems
# stand on the window and never include each other; app, on top, builds and
# wires them all. A folder of src is the deepest one named here that holds
# the file.
stack='
app             commands picture window platform platform/system layout storage
commands        window platform platform/system layout storage
picture         window platform platform/system layout storage
window          platform platform/system layout storage
platform        platform/system
layout
storage         platform/system
platform/system
'

# The folders of src that hold code, each as a path in src.
code_folders=$(find "$src" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) |
    sed -E "s|^$src/(.*)/[^/]*$|\1|" | sort -u)

includes=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.h.in' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' "$src" |
    sed -E "s|^$src/||; s|^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<\"])([^>\"]+)([>\"]).*|\1\t\2\t\3\4\5|")

# Each preprocessor test of a macro that names an operating system or its
# family, as "path<TAB>line<TAB>directive".
os_macro='Q_OS_[A-Z0-9_]+|_?_?WIN(32|64)(__)?|__linux(__)?|linux|__gnu_linux__|__unix(__)?|unix'
os_macro+='|__APPLE__|__MACH__|__CYGWIN__|__MINGW(32|64)__|__(Free|Net|Open)BSD__|__ANDROID__|__sun'
os_tests=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.h.in' \
    "^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif|elifdef|elifndef)\b.*\b($os_macro)\b" "$src" |
    sed -E "s|^$src/([^:]+):([0-9]+):[[:space:]]*(.*)|\1\t\2\t\3|" || true)

stack=$stack code_folders=$code_folders src=$src/ awk -F'\t' '
# The folder of the stack that holds a file given as a path in src.
function folder_of(path,    f) {
    for (f in nested) if (index(path, f "/") == 1) return f
    return substr(path, 1, index(path, "/") - 1)
}
function in_platform(folder) { return folder == "platform" || index(folder, "platform/") == 1 }
function directory_of(path) { sub(/\/[^\/]*$/, "", path); return path }
# The included file as a path in src: includes name it from src, or from the
# folder of the including file when they name no folder or climb out of it.
function resolve(file, name,    dir, parts, n, i, out) {
    if (name !~ /\// ) return directory_of(file) "/" name
    if (name !~ /^\.\.?\//) return name
    dir = directory_of(file)
    n = split(dir "/" name, parts, "/")
    out = ""
    for (i = 1; i <= n; i++) {
        if (parts[i] == "." || parts[i] == "") continue
        if (parts[i] == "..") { sub(/\/?[^\/]*$/, "", out); continue }
        out = out == "" ? parts[i] : out "/" parts[i]
    }
    return out
}
function x_header(name) { return name ~ /^(X11|xcb)\// }
function x_library(item) { item = tolower(item); return item ~ /(^|[^a-z0-9_]|-l|lib)(x11|xcb)/ }
function complain(text) { print text; broken = 1 }
# The X11 or xcb header that FILE brings in, itself or through the files
# of src it includes; "" if none.
function brings_x(file,    i, got) {
    if (file in brought) return brought[file]
    brought[file] = ""  # a cycle brings nothing more
    if (file in direct_x) return brought[file] = direct_x[file]
    if (!(file in include_count)) return ""
    for (i = 1; i <= include_count[file]; i++) {
        got = brings_x(include_of[file, i])
        if (got != "") return brought[file] = got
    }
    return ""
}
BEGIN {
    src = ENVIRON["src"]
    n = split(ENVIRON["stack"], rows, "\n")
    for (i = 1; i <= n; i++) {
        m = split(rows[i], cells, " ")
        if (m == 0) continue
        known[cells[1]] = 1
        if (index(cells[1], "/")) nested[cells[1]] = 1
        below[cells[1]] = ""
        for (j = 2; j <= m; j++) {
            allowed[cells[1], cells[j]] = 1
            below[cells[1]] = below[cells[1]] " " cells[j]
        }
    }
    n = split(ENVIRON["code_folders"], folders, "\n")
    for (i = 1; i <= n; i++) {
        folder = folder_of(folders[i] "/")
        is_folder[folder] = 1
        if (!(folder in known)) complain("src/" folder " holds code but has no row in the stack")
    }
}
FILENAME == ARGV[1] {
    file = $1; line = $2; spelled = $3
    name = substr(spelled, 2, length(spelled) - 2)
    here = folder_of(file)
    if (x_header(name)) {
        direct_x[file] = spelled
        if (here == "platform/system")
            complain("src/" file ":" line ": #include " spelled ": src/platform/system, which storage stands on, includes no X11 or xcb")
        else if (here != "platform")
            complain("src/" file ":" line ": #include " spelled ": only src/platform includes X11 and xcb")
        next
    }
    target = resolve(file, name)
    there = folder_of(target)
    if (!(there in is_folder)) next
    include_of[file, ++include_count[file]] = target
    include_line[file, include_count[file]] = line
    include_spelled[file, include_count[file]] = spelled
    if (there == here) next
    if (!((here " -> " there) in edges)) edge_count++
    edges[here " -> " there]++
    if (!((here, there) in allowed))
        complain("src/" file ":" line ": #include " spelled ": " here " may include" (below[here] == "" ? " nothing of ours" : below[here]))
    next
}
FILENAME == ARGV[3] {
    if ($1 != "" && !in_platform(folder_of($1)))
        complain("src/" $1 ":" $2 ": " $3 ": only src/platform asks which system it runs on")
    next
}
FILENAME == ARGV[2] {
    if (!($1 in targets)) { targets[$1] = 1; target_count++ }
    if ($2 == "source" && index($3, src) == 1) {
        folder = folder_of(substr($3, length(src) + 1))
        if (in_platform(folder)) built_from_platform[$1] = 1
        else if (!(($1, folder) in built_from)) {
            built_from[$1, folder] = 1
            built_above[$1] = built_above[$1] " src/" folder
        }
    } else if ($2 == "links") {
        # The links of a static library are its interface too, as link-only.
        item = $3
        if (index(item, "$<LINK_ONLY:") == 1) item = substr(item, 13, length(item) - 13)
        if (!(($1, item) in linked)) {
            linked[$1, item] = 1
            links[$1] = links[$1] "\t" item
        }
    }
    next
}
END {
    for (file in include_count) {
        if (folder_of(file) == "platform") continue
        for (i = 1; i <= include_count[file]; i++) {
            target = include_of[file, i]
            if (!in_platform(folder_of(target))) continue
            got = brings_x(target)
            if (got != "")
                complain("src/" file ":" include_line[file, i] ": #include " include_spelled[file, i] \
                         ", which brings in " got ": only src/platform includes X11 and xcb")
        }
    }
    # Only a target built from src/platform alone may link X11 or xcb.
    for (t in targets) {
        if ((t in built_from_platform) && !(t in built_above)) continue
        n = split(substr(links[t], 2), items, "\t")
        for (i = 1; i <= n; i++)
            if (x_library(items[i]))
                complain("target " t " (built from" (t in built_above ? built_above[t] : " no file of src/platform") \
                         ") links " items[i] ": only the library of src/platform links X11 and xcb")
    }
    if (edge_count == 0) complain("no folder of src includes another: " src " is not the source")
    if (target_count == 0) complain("no target of src is described")
    if (broken) print "The folder stack of src is broken by the lines above."
    print "Includes of one folder by another:"
    for (e in edges) printf "%6d %s\n", edges[e], e | "sort -k2"
    close("sort -k2")
    exit broken
}
' <(printf '%s\n' "$includes") "$targets_file" <(printf '%s\n' "$os_tests")
