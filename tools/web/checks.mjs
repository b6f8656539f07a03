// The test's checks: each printed as it is made, and a count at the end.
export class Checks {
  passed = 0;
  failed = 0;

  that(ok, what) {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (ok) this.passed++;
    else this.failed++;
  }

  fail(what) {
    this.that(false, what);
  }

  // The exit code: 0 when every check passed.
  report() {
    console.log(`web: ${this.passed} passed, ${this.failed} failed`);
    return this.failed === 0 && this.passed > 0 ? 0 : 1;
  }
}
