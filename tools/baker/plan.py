"""The jobs that a set of sources asks for, and the faults found on the way."""

from contextlib import contextmanager

from .job import BakeError, Job, digest


class Plan:
    def __init__(self, sources):
        self.sources = sources
        self.jobs = {}
        self.errors = []

    def find(self, *endings):
        return [source for source in self.sources if source.path.endswith(endings)]

    @contextmanager
    def reading(self, origin):
        """Turns a fault into one line that names its source, and lets the planning go on."""
        try:
            yield
        except BakeError as error:
            self.errors.append(f"{origin}: {error}")

    def add(self, target, origin, inputs, bake):
        if target in self.jobs:
            raise BakeError(f"{target} is also made by {self.jobs[target].origin}")
        self.jobs[target] = Job(target, origin, digest(*inputs), bake)
