#!/bin/sh
# The layers' rules, read off the source: what each folder may include, and
# that the command line holds no formula of its own.
#   check_layers.sh SOURCE_DIR
set -u
src="$1/src"
status=0
engine="numbers lines stations horizontal vertical compound spiral tools plan drawing alignment profile landxml"
screen="platform shell entry output screens"

# Prints each #include "folder/..." of the files under $1 whose folder is not
# one of the words that follow.
foreign_includes() {
  dir=$1
  shift
  allowed=$(printf '%s|' "$@")
  allowed=${allowed%|}
  grep -rnE '^#include "[a-z_]+/' "$src/$dir" --include='*.h' --include='*.cpp' |
    grep -vE "#include \"($allowed)/"
}

for dir in $engine; do
  found=$(foreign_includes "$dir" $engine)
  if [ -n "$found" ]; then
    echo "the engine ($dir/) includes a face:"
    echo "$found"
    status=1
  fi
done

found=$(foreign_includes cli cli $engine)
if [ -n "$found" ]; then
  echo "the command line includes the full-screen program:"
  echo "$found"
  status=1
fi

found=$(foreign_includes platform platform numbers)
if [ -n "$found" ]; then
  echo "the platform includes more than numbers:"
  echo "$found"
  status=1
fi

# Formulas live in the engine: no trigonometry or roots in the command line.
found=$(grep -rnE '\b(std::)?(sin|cos|tan|asin|acos|atan|atan2|sinl|cosl|tanl|atanl|atan2l|sqrt|sqrtl|hypot|hypotl)\s*\(' \
  "$src/cli" --include='*.h' --include='*.cpp')
if [ -n "$found" ]; then
  echo "the command line computes what the engine should:"
  echo "$found"
  status=1
fi

[ $status -eq 0 ] && echo "layers: every include points down, and the command line holds no formula"
exit $status
