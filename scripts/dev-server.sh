# Sourced by ./run: starts the development game server (build/release/apps/brickyard-server) on the
# port of the build settings' game address and stops it when the game exits. When another program
# already listens there, the game uses that one.
brickyard_server_start() {
  local ready
  ready=$(mktemp)
  build/release/apps/brickyard-server --ready-file "$ready" >&2 &
  BRICKYARD_SERVER_PID=$!
  while [ ! -s "$ready" ] && kill -0 "$BRICKYARD_SERVER_PID" 2>/dev/null; do sleep 0.05; done
  rm -f "$ready"
  if kill -0 "$BRICKYARD_SERVER_PID" 2>/dev/null; then
    trap brickyard_server_stop EXIT
  else
    wait "$BRICKYARD_SERVER_PID" || true
    BRICKYARD_SERVER_PID=
    echo "run: using the server that already listens on the settings' address" >&2
  fi
}

brickyard_server_stop() {
  [ -n "${BRICKYARD_SERVER_PID:-}" ] || return 0
  kill "$BRICKYARD_SERVER_PID" 2>/dev/null && wait "$BRICKYARD_SERVER_PID" 2>/dev/null || true
  BRICKYARD_SERVER_PID=
}
