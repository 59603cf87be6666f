#!/bin/sh
# A content folder with a broken file: the game must stop with one message naming the file and
# the field, and exit status 2.  usage: bad_content_exit.sh <block-bastion> <content dir> <scratch>
set -u
game=$1 content=$2 scratch=$3

# expect_refusal <value of initialBalance> <message>
expect_refusal() {
  rm -rf "$scratch" && mkdir -p "$scratch" && cp -r "$content" "$scratch/content" || exit 1
  sed "s/\"initialBalance\": [0-9]*/\"initialBalance\": $1/" "$content/config.json" > "$scratch/content/config.json"
  "$game" --headless --frames 1 --content "$scratch/content" --data-dir "$scratch/data" 2> "$scratch/err"
  status=$?
  cat "$scratch/err"
  [ "$status" -eq 2 ] || { echo "initialBalance $1: exit status $status, expected 2"; exit 1; }
  grep -qF "config.json: field \"balance.initialBalance\": $2" "$scratch/err" || exit 1
  [ ! -e "$scratch/data/prefs.json" ] || { echo "a bad start wrote the saved store"; exit 1; }
}

expect_refusal '"fifty"' 'expected a whole number'
# Too large for any number type: the parser's own error must become the same kind of message.
expect_refusal '1e400' 'number too large'
expect_refusal "-1$(printf '%03000d' 0)" 'number too large'
