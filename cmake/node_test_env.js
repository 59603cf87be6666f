// Included at the start of the wasm test programs (--pre-js): Node.js keeps its environment from a
// wasm program, and GoogleTest reads the share of the tests a run takes from two variables.
var bbPreRun = Module['preRun'];
Module['preRun'] = [].concat(bbPreRun || [], [function () {
  for (var name of ['GTEST_TOTAL_SHARDS', 'GTEST_SHARD_INDEX']) {
    if (process.env[name] !== undefined) ENV[name] = process.env[name];
  }
}]);
