#!/usr/bin/env bash
# scripts/check-layers passes on the project's tree and fails, naming the include, on a copy
# with one fault planted at a time: Qt in a pure folder, an include into a higher layer, an
# include into a higher folder of the same layer, two folders that include each other, and a
# folder it does not know.
set -uo pipefail
source_dir=${VEZAZA_SOURCE_DIR:?}
check=$source_dir/scripts/check-layers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

"$check" >/dev/null || { echo "FAIL: the project's own tree is refused"; failures=1; }

expect_refused() {  # NAME FILE LINE EXPECTED-TEXT
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  cp -r "$source_dir/src" "$work/tree/"
  mkdir -p "$(dirname "$work/tree/src/$2")"
  echo "$3" >>"$work/tree/src/$2"
  out=$("$check" "$work/tree" 2>&1)
  status=$?
  if [ $status -ne 1 ] || ! grep -qF -- "$4" <<<"$out"; then
    echo "FAIL: $1: exit $status, output:"
    echo "$out"
    failures=1
  fi
}
expect_refused "Qt in core" core/stats/normal.h '#include <QString>' \
  "a pure folder includes Qt: src/core/stats/normal.h"
expect_refused "Qt module header in core" core/edit/editmodel.cpp '#include <QtCore/QList>' \
  "a pure folder includes Qt: src/core/edit/editmodel.cpp"
expect_refused "upward layer" print/canvas.h '#include "ui/main/pdfmainform.h"' \
  "print includes ui/main, not a lower layer"
expect_refused "upward folder" core/stats/errors.h '#include "core/analysis/catalogue.h"' \
  "core/stats includes core/analysis, not a lower folder"
expect_refused "same-rank folders" ui/prefs/hints.h '#include "ui/support/aboutbox.h"' \
  "ui/prefs includes ui/support, not a lower folder"
expect_refused "app and cli" app/main.cpp '#include "cli/command.h"' \
  "app includes cli, not a lower layer"
expect_refused "unknown folder" core/newfolder/a.h '// new' \
  "src/core/newfolder holds sources but has no place in scripts/check-layers"
exit $failures
