# Sourced by the screenshot and robustness scripts: writes a preferences store
# the game reads with --data-dir, without running the game.
#
# seed DIR ROW...: a fresh store in DIR holding the rows ("key|kind|value";
# kind 0 text, 1 integer, "raw" puts the value into the SQL as it stands).
seed() {
  local dir="$1"; shift
  rm -rf "$dir"; mkdir -p "$dir"
  {
    echo "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
    echo "BEGIN;"
    for row in "$@"; do
      local key kind value
      IFS='|' read -r key kind value <<<"$row"
      if [ "$kind" = raw ]; then
        echo "INSERT INTO preferences VALUES('$key', $value);"
      elif [ "$kind" = 1 ]; then
        echo "INSERT INTO preferences VALUES('$key', 1, $value);"
      else
        echo "INSERT INTO preferences VALUES('$key', 0, '${value//\'/\'\'}');"
      fi
    done
    echo "COMMIT;"
  } | sqlite3 "$dir/halcyra.db"
}
