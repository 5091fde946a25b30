#!/bin/sh
# Every LandXML file the writer makes passes the LandXML 1.2 schema, checked
# by xmllint with the network off.
#   validate_written.sh WRITER DATA_DIR WORK_DIR
set -eu
writer=$1
data=$2
work=$3/landxml_written
rm -rf "$work"
mkdir -p "$work"
"$writer" "$data/landxml/two-roads-us-survey-feet.xml" "$work"
count=0
for file in "$work"/*.xml; do
  xmllint --noout --nonet --schema "$data/landxml/LandXML-1.2.xsd" "$file"
  count=$((count + 1))
done
[ "$count" -ge 6 ] || { echo "expected the writer's files in $work, found $count"; exit 1; }
echo "landxml schema: $count written files valid"
