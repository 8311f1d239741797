-- Players are anonymous: a server-made id, the digest of their token and the
-- nickname they chose. Nothing else about a person is kept.
CREATE TABLE players (
    id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    token_digest text NOT NULL UNIQUE,
    nickname text NOT NULL DEFAULT '',
    created_at timestamptz NOT NULL DEFAULT now()
);

-- Every accepted daily run, keyed by the player's own key for it so that a run
-- sent twice is stored once. The day's first run is scored; later ones are practice.
CREATE TABLE runs (
    player_id uuid NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    run_key text NOT NULL,
    day date NOT NULL,
    scored boolean NOT NULL,
    sorce integer NOT NULL,
    won smallint NOT NULL,
    content_hash text NOT NULL,
    game_version text NOT NULL,
    levels jsonb NOT NULL,
    created_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (player_id, run_key)
);
CREATE UNIQUE INDEX runs_one_scored_a_day ON runs (day, player_id) WHERE scored;
CREATE INDEX runs_day_top ON runs (day, sorce DESC, created_at) WHERE scored;

-- How many players scored each score on a day, in a few shards so that
-- concurrent runs rarely wait on one row. A rank reads the day's rows only:
-- as many as there are distinct scores, times the shards.
CREATE TABLE day_scores (
    day date NOT NULL,
    sorce integer NOT NULL,
    shard smallint NOT NULL,
    players bigint NOT NULL,
    PRIMARY KEY (day, sorce, shard)
);

CREATE TABLE groups (
    id bigserial PRIMARY KEY,
    code text NOT NULL UNIQUE,
    created_at timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE group_members (
    group_id bigint NOT NULL REFERENCES groups (id) ON DELETE CASCADE,
    player_id uuid NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    joined_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (group_id, player_id)
);
CREATE INDEX group_members_player ON group_members (player_id);
