#!/usr/bin/env bash
# The folders depend one way: display/ and state/ at the bottom, the room engine (engine/,
# levels/) above them, the shell and its neighbours on top, the platform around all of them.
# Fails, naming the file and the include, when a folder reaches above itself.
set -u
cd "$(dirname "$0")/.."
status=0
forbid() {  # forbid FOLDER PATTERN WHY
  hits=$(grep -rnE "#include [<\"]($2)" "$1" --include='*.h' --include='*.cpp' 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "$1 must not include $3:"; echo "$hits" | sed 's/^/  /'; status=1
  fi
}
forbid display 'engine/|levels/|state/|shell/|clock/|services/|platform/|SDL' "the game above it"
forbid state 'display/|engine/|levels/|shell/|clock/|services/|platform/|SDL' "the game above it"
forbid engine 'levels/|shell/|clock/|services/|platform/|SDL' "the shell, the levels or the platform"
forbid levels 'shell/|clock/|services/|platform/|SDL' "the shell or the platform"
for dir in shell clock services; do forbid "$dir" 'SDL' "SDL (the platform's business)"; done
# Where levels differ, their data names the difference: no engine code asks for a level number.
hits=$(grep -rnE '(levelNum\(\)|\bnum|level) *[!=]= *[1-4]\b' engine levels --include='*.cpp' --include='*.h')
if [ -n "$hits" ]; then echo "engine code asks which level it is:"; echo "$hits" | sed 's/^/  /'; status=1; fi
exit $status
