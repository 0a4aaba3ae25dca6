"""A small SGF reader for the problem tools: one game tree into nodes.

Each node is a dict of property name to a list of values and a list of
children. Escapes inside values are kept undone ("\\]" reads as "]").
"""

import re


class Node:
    def __init__(self):
        self.props = {}
        self.children = []

    def get(self, name, default=None):
        values = self.props.get(name)
        return values[0] if values else default

    def move(self):
        """The node's move as (colour letter, point text), or None."""
        for colour in ("B", "W"):
            if colour in self.props:
                return colour, self.props[colour][0]
        return None


def parse(text):
    """The first game tree of the text as its root node."""
    pos = text.index("(")
    root, _ = _sequence(text, pos + 1)
    return root


def _sequence(text, i):
    first = None
    last = None
    while i < len(text):
        c = text[i]
        if c == ";":
            node = Node()
            i = _properties(text, i + 1, node)
            if last is None:
                first = node
            else:
                last.children.append(node)
            last = node
        elif c == "(":
            child, i = _sequence(text, i + 1)
            if last is None:
                first = child
                last = child
            else:
                last.children.append(child)
        elif c == ")":
            return first, i + 1
        else:
            i += 1
    raise ValueError("unclosed game tree")


_NAME = re.compile(r"\s*([A-Za-z]+)")


def _properties(text, i, node):
    while True:
        m = _NAME.match(text, i)
        if not m or m.end() >= len(text) or text[m.end():].lstrip()[:1] != "[":
            # Skip white space before the next node or bracket.
            while i < len(text) and text[i] in " \t\r\n":
                i += 1
            return i
        name = m.group(1)
        i = m.end()
        values = []
        while True:
            while i < len(text) and text[i] in " \t\r\n":
                i += 1
            if i >= len(text) or text[i] != "[":
                break
            i += 1
            value = []
            while text[i] != "]":
                if text[i] == "\\":
                    i += 1
                value.append(text[i])
                i += 1
            values.append("".join(value))
            i += 1
        node.props.setdefault(name, []).extend(values)


def games(text):
    """Each game tree of a file as its own text, in order."""
    found, depth, start, inside = [], 0, None, False
    i = 0
    while i < len(text):
        c = text[i]
        if inside:
            if c == "\\":
                i += 1
            elif c == "]":
                inside = False
        elif c == "[":
            inside = True
        elif c == "(":
            if depth == 0:
                start = i
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                found.append(text[start:i + 1])
        i += 1
    return found
