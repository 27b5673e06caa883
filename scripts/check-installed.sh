#!/bin/bash
# Checks the installed package as a desktop user meets it: starts the menu entry's command
# in a fresh home folder under Xvfb with a window manager, opens "Readme" from the "?" menu
# and ends the program. Passes when the readme handed to the system viewer is the installed
# one and nothing but the standard dot-folders lands at the top of the home folder.
# Needs the package installed (apt-get install ./tilgora_*.deb), xvfb, openbox, xdotool.
set -euo pipefail
entry=/usr/share/applications/io.github.tilgora.Tilgora.desktop
[[ -f $entry ]] || { echo "FAIL: $entry missing (package not installed?)" >&2; exit 1; }
# Without them the script would wait for a window that nobody drives.
for tool in xvfb-run openbox xdotool; do
  command -v $tool >/dev/null || { echo "FAIL: $tool missing (apt-get install $tool)" >&2; exit 1; }
done
command=$(sed -n 's/^Exec=//p' "$entry")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/bin"
# Stands in for the system viewer: records what it was asked to open.
cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
echo "\$@" >>"$work/opened"
STUB
chmod +x "$work/bin/xdg-open"

cd "$work/home" # a desktop starts menu entries in the home folder
HOME=$work/home PATH=$work/bin:$PATH XDG_CONFIG_HOME= XDG_CURRENT_DESKTOP= \
  timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
    openbox & sleep 1
    $command &
    id=\$(xdotool search --sync --onlyvisible --name '^Tilgora' | head -1)
    sleep 1
    # The '?' menu (window coordinates at the default font), its second item 'Readme'.
    xdotool mousemove --window \$id 202 10 click 1
    sleep 0.5
    xdotool key Down Down Return
    for i in \$(seq 50); do [[ -s $work/opened ]] && break; sleep 0.1; done
    xdotool mousemove --window \$id 359 235 click 1 # 'Beenden'
    wait %2
  " >/dev/null 2>"$work/stderr" || true

echo "opened: $(cat "$work/opened" 2>/dev/null || echo nothing)"
echo "home folder: $(cd "$work/home" && ls -A | tr '\n' ' ')"
echo "settings file: $(ls "$work/home/.config/tilgora/" 2>/dev/null | tr '\n' ' ')"
status=0
grep -q "/usr/share/doc/tilgora/readme.html" "$work/opened" 2>/dev/null ||
  { echo "FAIL: the installed readme was not opened" >&2; status=1; }
[[ -f $work/home/.config/tilgora/tilgora.ini ]] ||
  { echo "FAIL: no settings file in ~/.config/tilgora" >&2; status=1; }
stray=$(find "$work/home" -mindepth 1 -maxdepth 1 ! -name '.config' ! -name '.cache' \
  ! -name '.local')
[[ -z $stray ]] || { echo "FAIL: written into the home folder: $stray" >&2; status=1; }
((status == 0)) && echo "installed program check passed"
exit $status
